// The engine's time base: day stamps in Universal Time, their Julian Day, and
// Greenwich mean sidereal time. Every instant of the engine is UT, used
// unchanged where the published methods ask for dynamical time.
#pragma once

#include "datetime/types.h"

namespace astro {

using datetime::DayNumber;
using datetime::DaySeconds;
using datetime::DayStamp;

// 0 <= Day <= 876581 and 0 <= Secs <= 86399.
bool IsValidDayStamp(DayStamp stamp);

// Julian Day of a stamp: DayNumberToJulianDate(Day) + Secs / 86400, formed in
// long double and rounded to a double. No range test.
double JulianDayOfStamp(DayStamp stamp);

// Mean sidereal time at Greenwich in degrees, 0..360 (IAU 1982, Meeus
// chapter 12, eq. 12.4); -1.0 for an invalid stamp.
double GreenwichSiderealTime(DayStamp stamp);

}  // namespace astro
