#include "astro/time_base.h"

#include "datetime/calendar.h"

namespace astro {

bool IsValidDayStamp(DayStamp stamp) {
    return stamp.Day >= 0 && stamp.Day <= datetime::kLastDay && stamp.Secs >= 0 &&
           stamp.Secs < datetime::kSecondsPerDay;
}

double JulianDayOfStamp(DayStamp stamp) {
    return static_cast<double>(static_cast<long double>(datetime::DayNumberToJulianDate(stamp.Day)) +
                               static_cast<long double>(stamp.Secs) / 86400.0L);
}

}  // namespace astro
