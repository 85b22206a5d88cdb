/*
 * Lays out search and tonight results as rows of text cells, for the text format and the Planner
 * window. WindowsTable and TonightTable build a header row and then one row per window or per
 * feature, using LocaleFixed for numbers and LocalMinuteText for times. DegreeRange makes a cell
 * with a second end, which TableCell::Joined or the text format's alignment later combine.
 * PlaceText and TonightObservingLine build the heading lines from the same helpers.
 */
#include "app/plan/plan_table.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace plan {
namespace {

constexpr double kUnixEpochJd = 2440587.5;

// Rounds before formatting, so a value that rounds to zero loses its sign. Grouping is turned off
// on the by-value copy of the locale: 1145.54 to one decimal gives "1145.5".
QString LocaleFixed(double value, int decimals, QLocale locale) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) {
        rounded = 0.0;  // never "-0.00"
    }
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(rounded, 'f', decimals);
}

QString Degrees(double value, const QLocale& locale) {
    return LocaleFixed(value, 2, locale) + QStringLiteral("°");
}

// Marks the cell as a number and puts the end value in To, which makes it a range cell.
TableCell DegreeRange(double from, double to, const QLocale& locale) {
    return {Degrees(from, locale), true, Degrees(to, locale)};
}

}  // namespace

QString TableCell::Joined() const {
    // A cell with an empty To is a single value.
    return To.isEmpty() ? Text : Text + QStringLiteral(" to ") + To;
}

ResultTable WindowsTable(const WindowsResult& result, const OutputStyle& style) {
    const QLocale& locale = style.Locale;
    ResultTable table;
    table.Header = {{QStringLiteral("Start")}, {QStringLiteral("End")}};
    // The Sun column is added to the header and to each row under the same flag, so every row
    // stays as long as the header.
    if (result.SunHeights) {
        table.Header.push_back({QStringLiteral("Sun over it")});
    }
    table.Header.push_back({QStringLiteral("Colongitude")});
    table.Header.push_back({QStringLiteral("Moon highest"), true});
    table.Header.push_back({QStringLiteral("Illuminated"), true});
    for (const planner::TerminatorWindow& w : result.Windows) {
        TableRow row = {{LocalMinuteText(w.StartJd, style.Zone)},
                        {LocalMinuteText(w.EndJd, style.Zone)}};
        if (result.SunHeights) {
            // A missing sun height is written as 0.00°.
            row.push_back(DegreeRange(w.SunHeightStartDeg.value_or(0.0),
                                      w.SunHeightEndDeg.value_or(0.0), locale));
        }
        row.push_back(DegreeRange(w.ColongitudeStartDeg, w.ColongitudeEndDeg, locale));
        row.push_back({Degrees(w.MoonAltitudeMaxDeg, locale), true});
        // The fraction is scaled to a percentage: 0.8734 gives "87.3 %".
        row.push_back(
            {LocaleFixed(100.0 * w.IlluminatedFraction, 1, locale) + QStringLiteral(" %"), true});
        table.Rows.push_back(std::move(row));
    }
    return table;
}

ResultTable TonightTable(const TonightResult& result, const OutputStyle& style) {
    const QLocale& locale = style.Locale;
    ResultTable table;
    table.Header = {{QStringLiteral("Feature")},        {QStringLiteral("Type")},
                    {QStringLiteral("Diameter"), true}, {QStringLiteral("Lighting")},
                    {QStringLiteral("From")},           {QStringLiteral("To")},
                    {QStringLiteral("Sun over it")}};
    for (const planner::TonightFeature& entry : result.List.Features) {
        table.Rows.push_back(
            {{QString::fromStdString(entry.Feature->Name)},
             {QString::fromStdString(entry.Feature->Type)},
             {LocaleFixed(entry.Feature->DiameterKm, 1, locale) + QStringLiteral(" km"), true},
             {LightingName(entry.Side)},
             {LocalMinuteText(entry.StartJd, style.Zone)},
             {LocalMinuteText(entry.EndJd, style.Zone)},
             DegreeRange(entry.SunHeightStartDeg, entry.SunHeightEndDeg, locale)});
    }
    return table;
}

QString LocalMinuteText(double jdUt, const QTimeZone& zone) {
    // Rounds to whole minutes before converting, so 20:52:30 or later shows as 20:53, and the
    // seconds are always :00.
    const auto minutes = std::llround((jdUt - kUnixEpochJd) * 1440.0);
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(minutes) * 60, zone)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString PlaceText(const ObserverPlace& place, const QLocale& locale) {
    return LocaleFixed(std::abs(place.LatitudeDeg), 2, locale) +
           (place.LatitudeDeg < 0.0 ? QStringLiteral("° S, ") : QStringLiteral("° N, ")) +
           LocaleFixed(std::abs(place.LongitudeDeg), 2, locale) +
           (place.LongitudeDeg < 0.0 ? QStringLiteral("° W") : QStringLiteral("° E"));
}

QString TonightObservingLine(const TonightResult& result, const OutputStyle& style) {
    const auto& windows = result.List.ObservingWindows;
    // With no observing stretch, the line says so and lists no times.
    if (windows.empty()) {
        return QStringLiteral("Nothing to list: tonight never has ") + result.ObservingConditions +
               QStringLiteral(".");
    }
    QString observing = result.ObservingConditions;
    // Only the first letter is raised, turning "the Moon …" into "The Moon …" to open the
    // sentence.
    if (!observing.isEmpty()) {
        observing[0] = observing[0].toUpper();
    }
    QStringList spans;
    for (const planner::TimeWindow& w : windows) {
        spans << LocalMinuteText(w.Start, style.Zone) + QStringLiteral(" to ") +
                     LocalMinuteText(w.End, style.Zone);
    }
    // The zone's id names whose local times these are.
    return observing + QStringLiteral(": ") + spans.join(QStringLiteral(", ")) +
           QStringLiteral(" (local times of ") + QString::fromUtf8(style.Zone.id()) +
           QStringLiteral(")");
}

}  // namespace plan
