// Julian Days and Delta T; see time_scales.h.
#include "ephemeris/time_scales.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ephemeris/delta_t_table.h"

namespace ephemeris {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date, in whole integers (the
// era-based count, exact for every year an int holds).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // A month outside 1..12 is carried into the year; a day beyond the month's
    // length simply counts on.
    const std::int64_t carry = FloorDiv(month - 1, 12);
    year += carry;
    month -= 12 * carry;
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr double kJulianDayOf1970 = 2440587.5;

// Delta T of the long-term parabola, seconds, at a (fractional) year.
double ParabolaSeconds(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// Fractional year of a Julian Day: the calendar year plus the fraction of it
// elapsed since 0h on 1 January.
double FractionalYear(double jd) {
    const int year = CalendarYearOf(jd);
    const double start = JulianDay(year, 1, 1);
    const double end = JulianDay(year + 1, 1, 1);
    return static_cast<double>(year) + (jd - start) / (end - start);
}

}  // namespace

double JulianDay(int year, int month, int day, int hour, int minute, double second) {
    const auto days = static_cast<double>(DaysFromCivil(year, month, day));
    const double dayFraction =
        (static_cast<double>(hour) * 3600.0 + static_cast<double>(minute) * 60.0 + second) /
        kSecondsPerDay;
    return kJulianDayOf1970 + days + dayFraction;
}

int CalendarYearOf(double jd) {
    if (!std::isfinite(jd)) {
        return 0;
    }
    // Years an int holds; beyond them the answer is clamped.
    const double estimate = std::floor(2000.0 + (jd - 2451544.5) / 365.2425);
    if (estimate > 2.0e9 || estimate < -2.0e9) {
        return estimate > 0.0 ? 2000000000 : -2000000000;
    }
    int year = static_cast<int>(estimate);
    if (jd < JulianDay(year, 1, 1)) {
        --year;
    } else if (jd >= JulianDay(year + 1, 1, 1)) {
        ++year;
    }
    return year;
}

double DeltaTSeconds(double jd_ut) {
    using detail::kDeltaTFirstYear;
    using detail::kDeltaTLastYear;
    using detail::kDeltaTSeconds;
    if (!std::isfinite(jd_ut)) {
        return 0.0;
    }
    const double year = FractionalYear(jd_ut);
    if (year >= static_cast<double>(kDeltaTLastYear)) {
        const auto last = static_cast<double>(kDeltaTLastYear);
        return kDeltaTSeconds.back() + ParabolaSeconds(year) - ParabolaSeconds(last);
    }
    if (year < static_cast<double>(kDeltaTFirstYear)) {
        const auto first = static_cast<double>(kDeltaTFirstYear);
        return kDeltaTSeconds.front() + ParabolaSeconds(year) - ParabolaSeconds(first);
    }
    const double whole = std::floor(year);
    const auto index = static_cast<std::size_t>(whole) - static_cast<std::size_t>(kDeltaTFirstYear);
    const double fraction = year - whole;
    return kDeltaTSeconds[index] + fraction * (kDeltaTSeconds[index + 1] - kDeltaTSeconds[index]);
}

Instant InstantFromUt(double jd_ut) {
    Instant instant;
    instant.jd_ut = jd_ut;
    instant.delta_t_s = DeltaTSeconds(jd_ut);
    instant.jd_tt = jd_ut + instant.delta_t_s / kSecondsPerDay;
    instant.t = (instant.jd_tt - kJ2000) / kDaysPerJulianCentury;
    return instant;
}

Instant InstantFromTt(double jd_tt) {
    // Delta T changes by less than a millisecond over the Delta T itself, so
    // one step from the TT value gives the UT to well below that.
    const double deltaT = DeltaTSeconds(jd_tt - DeltaTSeconds(jd_tt) / kSecondsPerDay);
    Instant instant;
    instant.jd_ut = jd_tt - deltaT / kSecondsPerDay;
    instant.delta_t_s = deltaT;
    instant.jd_tt = jd_tt;
    instant.t = (jd_tt - kJ2000) / kDaysPerJulianCentury;
    return instant;
}

}  // namespace ephemeris
