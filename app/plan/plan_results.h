// What selvar-plan and the Planner window write: the result of a search or
// of tonight's list, with the words that say what was asked, ready for any
// of the four formats (plan_formats.h).
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <vector>

#include "planner/terminator_search.h"
#include "planner/tonight.h"

namespace plan {

// How times and numbers are written: local times in the zone; in the text
// table, numbers with the locale's decimal separator.
struct OutputStyle {
    QTimeZone Zone;
    QLocale Locale;
};

// The observer's place, for the headings and the calendar's GEO.
struct ObserverPlace {
    double LongitudeDeg = 0.0;
    double LatitudeDeg = 0.0;
};

struct WindowsResult {
    // What was sought, as a title ("Copernicus at sunrise", "Colongitude
    // 20.00° ± 2.00°") and its conditions ("the Sun 0° to 6° over it, the
    // Moon at or above 15°, the sky at least nautical twilight").
    QString Title;
    QString Conditions;
    QString Range;  // "2025-01-01 to 2026-01-01"
    ObserverPlace Place;
    bool SunHeights = true;  // false for a colongitude target: those fields are absent
    std::vector<planner::TerminatorWindow> Windows;
};

struct TonightResult {
    QString Conditions;  // "the Sun 0° to 6° over the feature, features of 20 km and more"
    QString ObservingConditions;  // "the Moon at or above 15°, the sky at least nautical twilight"
    ObserverPlace Place;
    planner::TonightList List;
};

// "sunrise" or "sunset".
QString LightingName(planner::Lighting side);

// A Julian Day of UT as local ISO 8601 with the zone's offset, to the
// nearest second: "2027-03-14T21:07:31+01:00".
QString LocalIsoText(double jdUt, const QTimeZone& zone);

// A number in the C locale with a fixed count of decimals, never "-0.00".
QString FixedText(double value, int decimals);

}  // namespace plan
