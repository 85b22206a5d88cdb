// The tables of a result as cells of text: what the text format aligns and
// the Planner window shows. Local times to the minute, numbers with the
// locale's decimal separator and no grouping ("1145.5", not "1,145.5",
// which reads as two numbers in a table).
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <vector>

#include "app/plan/plan_results.h"

namespace plan {

struct TableCell {
    QString Text;
    bool Number = false;  // aligned right
    QString To = {};      // a range "Text to To"; the text format aligns each end

    // The cell as one text: "Text", or "Text to To" for a range.
    QString Joined() const;
};
using TableRow = std::vector<TableCell>;

struct ResultTable {
    TableRow Header;
    std::vector<TableRow> Rows;  // one a window, or one a feature of tonight's list
};

// Start, End, Sun over it (with sun heights only), Colongitude, Moon
// highest, Illuminated.
ResultTable WindowsTable(const WindowsResult& result, const OutputStyle& style);

// Feature, Type, Diameter, Lighting, From, To, Sun over it.
ResultTable TonightTable(const TonightResult& result, const OutputStyle& style);

// "2025-01-07 20:53": the local date and time to the nearest minute.
QString LocalMinuteText(double jdUt, const QTimeZone& zone);

// "52.50° N, 13.40° E".
QString PlaceText(const ObserverPlace& place, const QLocale& locale);

// When tonight's list can be seen: "The Moon at or above 15° in a sky at
// least as dark as nautical twilight: 2025-01-07 20:53 to 2025-01-08 03:10
// (local times of Europe/Berlin)", or, without such a stretch, "Nothing to
// list: tonight never has the Moon at or above 15° in ...".
QString TonightObservingLine(const TonightResult& result, const OutputStyle& style);

}  // namespace plan
