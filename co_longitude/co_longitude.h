// The Sun's selenographic co-longitude by the table method, and the
// selenographic longitudes of the sunrise and sunset terminators derived
// from it. Longitudes count positive to the east; all values in degrees.
//
// Time scale: UT, taken by its calendar date and whole hour only.
// Accuracy, measured against the precise engine's colongitude (ephemeris/,
// itself within 0.004 degree of a JPL-based reference) at every fifth hour of
// 1989-2050 (scripts/accuracy): at the whole hour within 0.25 degree for 95%
// of the hours and 0.40 at most. Within the hour the co-longitude moves on by
// about half a degree, which the method leaves out: just before the next hour
// the figure is 0.52 degree behind on average and 0.91 at most.
#pragma once

#include <optional>

namespace co_longitude {

struct CoLongitudeFigures {
    double Mean;               // year + month + day + hour rows of the Mean column
    double Anomaly;            // the same rows of the Anomaly column
    int CorrectionRow;         // 0..35: Anomaly rounded to ten degrees
    double Correction;         // CorrectionTable entry of that row
    double CoLongitude;        // 0 < C <= 360
    double SunriseTerminator;  // -180 < value <= 180
    double SunsetTerminator;   // -180 <= value < 180
};

// The figures for a Universal Time date and whole hour (minutes do not
// matter to the method). Empty unless the year lies in 1989..2050, the month
// in 1..12, the day in the month (February by LeapYear) and the hour in
// 0..23: the tables hold nothing else.
std::optional<CoLongitudeFigures> CoLongitudeByTables(int year, int month, int day, int hour);

}  // namespace co_longitude
