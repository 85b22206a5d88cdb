/*
 * Builds the ordered Field list of one row, for a terminator window or for a feature on tonight's
 * terminator. The CSV and JSON writers both consume these lists. Column names come from building a
 * row out of a default-constructed value and keeping only the names, so a header cannot drift from
 * its rows. Times are text; numbers carry the flag that lets JSON write them bare.
 */
#include "app/plan/plan_fields.h"

#include "app/plan/plan_results.h"

namespace plan {
namespace {

// Flagged as text, so JSON quotes the local time string.
Field Time(const char* name, double jd, const QTimeZone& zone) {
    return {QString::fromLatin1(name), LocalIsoText(jd, zone), false};
}

// Flagged as a number; FixedText gives it exactly the decimals asked for.
Field Number(const char* name, double value, int decimals) {
    return {QString::fromLatin1(name), FixedText(value, decimals), true};
}

QStringList NamesOf(const std::vector<Field>& fields) {
    QStringList names;
    for (const Field& field : fields) {
        names << field.Name;
    }
    return names;
}

}  // namespace

std::vector<Field> WindowFields(const planner::TerminatorWindow& window, bool sunHeights,
                                const QTimeZone& zone) {
    std::vector<Field> fields = {Time("start", window.StartJd, zone),
                                 Time("end", window.EndJd, zone)};
    // The two sun-height columns come only when the result carries sun heights, and an absent
    // height is written as 0.00.
    if (sunHeights) {
        fields.push_back(Number("sun_height_start_deg", window.SunHeightStartDeg.value_or(0.0), 2));
        fields.push_back(Number("sun_height_end_deg", window.SunHeightEndDeg.value_or(0.0), 2));
    }
    fields.push_back(Number("colongitude_start_deg", window.ColongitudeStartDeg, 2));
    fields.push_back(Number("colongitude_end_deg", window.ColongitudeEndDeg, 2));
    fields.push_back(Number("moon_altitude_max_deg", window.MoonAltitudeMaxDeg, 2));
    fields.push_back(Number("illuminated_fraction", window.IlluminatedFraction, 4));
    return fields;
}

QStringList WindowColumns(bool sunHeights) {
    // Values from the empty window and the UTC zone are discarded; only the names, which depend on
    // sunHeights alone, are kept.
    return NamesOf(WindowFields(planner::TerminatorWindow{}, sunHeights, QTimeZone::utc()));
}

std::vector<Field> TonightFields(const planner::TonightFeature& entry, const QTimeZone& zone) {
    // entry.Feature is dereferenced, so it must point to a feature.
    const planner::LunarFeature& feature = *entry.Feature;
    return {
        {QStringLiteral("name"), QString::fromStdString(feature.Name), false},
        {QStringLiteral("type"), QString::fromStdString(feature.Type), false},
        Number("diameter_km", feature.DiameterKm, 1),
        Number("latitude_deg", feature.LatitudeDeg, 2),
        Number("longitude_deg", feature.LongitudeDeg, 2),
        {QStringLiteral("lighting"), LightingName(entry.Side), false},
        Time("start", entry.StartJd, zone),
        Time("end", entry.EndJd, zone),
        Number("sun_height_start_deg", entry.SunHeightStartDeg, 2),
        Number("sun_height_end_deg", entry.SunHeightEndDeg, 2),
    };
}

QStringList TonightColumns() {
    const planner::LunarFeature none;
    // TonightFields dereferences Feature, so a local default feature is pointed to; it outlives
    // the call because NamesOf returns before none goes out of scope.
    return NamesOf(TonightFields(planner::TonightFeature{&none}, QTimeZone::utc()));
}

}  // namespace plan
