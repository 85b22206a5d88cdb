// The named fields of one row, shared by the CSV and JSON writers so that
// the columns and the keys are one list: times as local ISO 8601 with the
// offset, angles in degrees to 0.01, the illuminated fraction to 0.0001.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <vector>

#include "planner/terminator_search.h"
#include "planner/tonight.h"

namespace plan {

struct Field {
    QString Name;
    QString Text;
    bool Number = false;  // JSON writes it bare, else as a string
};

// start, end, sun_height_start_deg, sun_height_end_deg (with sun heights
// only), colongitude_start_deg, colongitude_end_deg, moon_altitude_max_deg,
// illuminated_fraction.
std::vector<Field> WindowFields(const planner::TerminatorWindow& window, bool sunHeights,
                                const QTimeZone& zone);
QStringList WindowColumns(bool sunHeights);

// name, type, diameter_km, latitude_deg, longitude_deg, lighting, start,
// end, sun_height_start_deg, sun_height_end_deg.
std::vector<Field> TonightFields(const planner::TonightFeature& entry, const QTimeZone& zone);
QStringList TonightColumns();

}  // namespace plan
