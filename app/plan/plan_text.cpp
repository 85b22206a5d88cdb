// The aligned text table for people: two heading lines that say what was
// sought, where and when, then a table with a header row; local times to
// the minute, numbers with the locale's decimal separator. When nothing is
// found a line says so.
#include <QDateTime>
#include <cmath>

#include "app/plan/plan_formats.h"

namespace plan {
namespace {

constexpr double kUnixEpochJd = 2440587.5;

struct Cell {
    QString Text;
    bool Right = false;  // numbers align right
    QString To = {};     // a range "Text to To", each end aligned in its column
};
using Row = std::vector<Cell>;

// "2025-01-07 20:53": the local date and time to the nearest minute.
QString LocalMinuteText(double jd, const QTimeZone& zone) {
    const auto minutes = std::llround((jd - kUnixEpochJd) * 1440.0);
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(minutes) * 60, zone)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The locale's decimal separator, without grouping ("1145.5", not
// "1,145.5", which reads as two numbers in a table).
QString LocaleFixed(double value, int decimals, QLocale locale) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) {
        rounded = 0.0;
    }
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(rounded, 'f', decimals);
}

QString Degrees(double value, const QLocale& locale) {
    return LocaleFixed(value, 2, locale) + QStringLiteral("°");
}

Cell DegreeRange(double from, double to, const QLocale& locale) {
    return {Degrees(from, locale), true, Degrees(to, locale)};
}

QString PlaceText(const ObserverPlace& place, const QLocale& locale) {
    return LocaleFixed(std::abs(place.LatitudeDeg), 2, locale) +
           (place.LatitudeDeg < 0.0 ? QStringLiteral("° S, ") : QStringLiteral("° N, ")) +
           LocaleFixed(std::abs(place.LongitudeDeg), 2, locale) +
           (place.LongitudeDeg < 0.0 ? QStringLiteral("° W") : QStringLiteral("° E"));
}

// The rows as columns padded to their widest cell, two blanks apart; the
// ends of the ranges of a column aligned among themselves.
QByteArray Table(std::vector<Row> rows) {
    const QString between = QStringLiteral(" to ");
    std::vector<qsizetype> fromWidths;
    std::vector<qsizetype> toWidths;
    for (const Row& row : rows) {
        fromWidths.resize(std::max(fromWidths.size(), row.size()), 0);
        toWidths.resize(fromWidths.size(), 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!row[i].To.isEmpty()) {
                fromWidths[i] = std::max(fromWidths[i], row[i].Text.size());
                toWidths[i] = std::max(toWidths[i], row[i].To.size());
            }
        }
    }
    std::vector<qsizetype> widths(fromWidths.size(), 0);
    for (Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!row[i].To.isEmpty()) {
                row[i].Text = row[i].Text.rightJustified(fromWidths[i]) + between +
                              row[i].To.rightJustified(toWidths[i]);
            }
            widths[i] = std::max(widths[i], row[i].Text.size());
        }
    }
    QByteArray table;
    for (const Row& row : rows) {
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += QStringLiteral("  ");
            }
            line += row[i].Right ? row[i].Text.rightJustified(widths[i])
                                 : row[i].Text.leftJustified(widths[i]);
        }
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        table += line.toUtf8() + '\n';
    }
    return table;
}

}  // namespace

QByteArray WindowsText(const WindowsResult& result, const OutputStyle& style) {
    const QLocale& locale = style.Locale;
    QByteArray text = (result.Title + QStringLiteral(": ") + result.Conditions).toUtf8() + '\n';
    text +=
        (QStringLiteral("At ") + PlaceText(result.Place, locale) + QStringLiteral(", ") +
         result.Range + QStringLiteral(", local times of ") + QString::fromUtf8(style.Zone.id()))
            .toUtf8() +
        "\n\n";
    if (result.Windows.empty()) {
        return text + "No window found: the conditions never hold together in this range.\n";
    }
    Row header = {{QStringLiteral("Start")}, {QStringLiteral("End")}};
    if (result.SunHeights) {
        header.push_back({QStringLiteral("Sun over it")});
    }
    header.push_back({QStringLiteral("Colongitude")});
    header.push_back({QStringLiteral("Moon highest"), true});
    header.push_back({QStringLiteral("Illuminated"), true});
    std::vector<Row> rows = {header};
    for (const planner::TerminatorWindow& w : result.Windows) {
        Row row = {{LocalMinuteText(w.StartJd, style.Zone)},
                   {LocalMinuteText(w.EndJd, style.Zone)}};
        if (result.SunHeights) {
            row.push_back(DegreeRange(w.SunHeightStartDeg.value_or(0.0),
                                      w.SunHeightEndDeg.value_or(0.0), locale));
        }
        row.push_back(DegreeRange(w.ColongitudeStartDeg, w.ColongitudeEndDeg, locale));
        row.push_back({Degrees(w.MoonAltitudeMaxDeg, locale), true});
        row.push_back(
            {LocaleFixed(100.0 * w.IlluminatedFraction, 1, locale) + QStringLiteral(" %"), true});
        rows.push_back(std::move(row));
    }
    return text + Table(rows);
}

QByteArray TonightText(const TonightResult& result, const OutputStyle& style) {
    const QLocale& locale = style.Locale;
    QByteArray text = (QStringLiteral("On the terminator tonight at ") +
                       PlaceText(result.Place, locale) + QStringLiteral(": ") + result.Conditions)
                          .toUtf8() +
                      '\n';
    const auto& windows = result.List.ObservingWindows;
    if (windows.empty()) {
        return text + (QStringLiteral("Nothing to list: tonight never has ") +
                       result.ObservingConditions + QStringLiteral(".\n"))
                          .toUtf8();
    }
    QString observing = result.ObservingConditions;
    observing[0] = observing[0].toUpper();
    QStringList spans;
    for (const planner::TimeWindow& w : windows) {
        spans << LocalMinuteText(w.Start, style.Zone) + QStringLiteral(" to ") +
                     LocalMinuteText(w.End, style.Zone);
    }
    text += (observing + QStringLiteral(": ") + spans.join(QStringLiteral(", ")) +
             QStringLiteral(" (local times of ") + QString::fromUtf8(style.Zone.id()) +
             QStringLiteral(")"))
                .toUtf8() +
            "\n\n";
    if (result.List.Features.empty()) {
        return text + "No feature stands at sunrise or sunset lighting then.\n";
    }
    std::vector<Row> rows = {{{QStringLiteral("Feature")},
                              {QStringLiteral("Type")},
                              {QStringLiteral("Diameter"), true},
                              {QStringLiteral("Lighting")},
                              {QStringLiteral("From")},
                              {QStringLiteral("To")},
                              {QStringLiteral("Sun over it")}}};
    for (const planner::TonightFeature& entry : result.List.Features) {
        rows.push_back(
            {{QString::fromStdString(entry.Feature->Name)},
             {QString::fromStdString(entry.Feature->Type)},
             {LocaleFixed(entry.Feature->DiameterKm, 1, locale) + QStringLiteral(" km"), true},
             {LightingName(entry.Side)},
             {LocalMinuteText(entry.StartJd, style.Zone)},
             {LocalMinuteText(entry.EndJd, style.Zone)},
             DegreeRange(entry.SunHeightStartDeg, entry.SunHeightEndDeg, locale)});
    }
    return text + Table(rows);
}

}  // namespace plan
