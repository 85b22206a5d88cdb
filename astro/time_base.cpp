#include "astro/time_base.h"

#include "astro/angle_reduction.h"
#include "datetime/calendar.h"

namespace astro {

bool IsValidDayStamp(DayStamp stamp) {
    return stamp.Day >= 0 && stamp.Day <= datetime::kLastDay && stamp.Secs >= 0 &&
           stamp.Secs < datetime::kSecondsPerDay;
}

double JulianDayOfStamp(DayStamp stamp) {
    return static_cast<double>(
        static_cast<long double>(datetime::DayNumberToJulianDate(stamp.Day)) +
        static_cast<long double>(stamp.Secs) / 86400.0L);
}

// Degrees; IAU 1982 expression in the form of Meeus chapter 12, eq. 12.4,
// with UT taken for the time argument. The Julian Day and T are doubles
// before the polynomial, which is what the published examples assume.
double GreenwichSiderealTime(DayStamp stamp) {
    if (!IsValidDayStamp(stamp)) {
        return -1.0;
    }
    const double jd = JulianDayOfStamp(stamp);
    const long double d = static_cast<long double>(jd) - 2451545.0L;  // days from J2000.0
    const double t = static_cast<double>(d / 36525.0L);               // Julian centuries
    const long double t2 = static_cast<long double>(t) * t;
    const long double t3 = t2 * t;
    const double theta = static_cast<double>(d * 360.98564736629L + 280.46061837L +
                                             t2 * 0.000387933L - t3 / 38710000.0L);
    return static_cast<double>(ReduceDegrees(theta));
}

}  // namespace astro
