// Conversions between the window's Universal Time values and the Julian Days
// of the precise engine.
#pragma once

#include <QtGlobal>

#include "datetime/types.h"

namespace details {

// The Julian Day of 30 December 1899, 0h (TDateTime zero).
inline constexpr double kJulianDayOfDateTimeZero = 2415018.5;
// The Julian Day of 1 January 1970, 0h UTC (the Unix epoch).
inline constexpr double kJulianDayOfUnixEpoch = 2440587.5;

// A Universal Time TDateTime as a Julian Day (UT), and back.
inline double JulianDayOf(datetime::TDateTime universal) {
    return universal + kJulianDayOfDateTimeZero;
}
inline datetime::TDateTime DateTimeOfJulianDay(double jd) {
    return jd - kJulianDayOfDateTimeZero;
}

// Milliseconds since 1970 (UTC) as a Julian Day.
inline double JulianDayOfEpochMs(qint64 ms) {
    return kJulianDayOfUnixEpoch + static_cast<double>(ms) / 86400000.0;
}

}  // namespace details
