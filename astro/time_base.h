// The engine's time base: day stamps in Universal Time, their Julian Day, and
// Greenwich mean sidereal time (Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 7 for the Julian Day, chapter 12 for sidereal time).
//
// Time scale: every instant of the engine is UT, used unchanged where the
// published methods ask for dynamical time (TT). TT - UT was 57 s in 1989 and
// about 69 s in the 2020s; each routine says what that costs it.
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
// chapter 12, eq. 12.4); -1.0 for an invalid stamp. Exact to the expression
// for the UT given: the Julian Day held as a double limits it to about a
// thousandth of an arcsecond.
double GreenwichSiderealTime(DayStamp stamp);

}  // namespace astro
