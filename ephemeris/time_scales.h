// Time scales of the precise engine. Civil time is taken as UT1 (UTC - UT1
// stays below 0.9 s); the theory runs in Terrestrial Time, TT = UT + Delta T.
// Julian Days: Meeus, Astronomical Algorithms, 2nd ed., chapter 7 (proleptic
// Gregorian calendar); Delta T: chapter 10, from the yearly table of the
// project's data.
#pragma once

namespace ephemeris {

inline constexpr double kJ2000 = 2451545.0;  // JD of 2000 January 1.5 TT
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kSecondsPerDay = 86400.0;

// The Julian Day of a proleptic Gregorian date and time of day (any year; the
// fields may run over, e.g. hour 25 or second -1, and are carried). Exact to
// the double's resolution (about 40 microseconds near 2000).
double JulianDay(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0);

// The proleptic Gregorian calendar year that holds a Julian Day.
int CalendarYearOf(double jd);

// Delta T = TT - UT in seconds at a Julian Day of UT. 1600 to 2100: the
// yearly table (values at 0h UT on 1 January), interpolated linearly in time
// between its entries, so that it meets every entry exactly. Beyond 2100 and
// before 1600: the long-term parabola -20 + 32 u^2 s, u = (year - 1820) / 100,
// shifted to meet the table's last (first) value, so there is no jump.
double DeltaTSeconds(double jd_ut);

// One instant on both time scales, with the time argument of the series.
struct Instant {
    double jd_ut = 0.0;      // Julian Day, UT
    double delta_t_s = 0.0;  // TT - UT, seconds
    double jd_tt = 0.0;      // Julian Ephemeris Day, TT
    double t = 0.0;          // Julian centuries of TT from J2000.0
};

Instant InstantFromUt(double jd_ut);

// An instant given on the TT scale (Delta T taken at the matching UT).
Instant InstantFromTt(double jd_tt);

}  // namespace ephemeris
