/*
 * Converts between day numbers counted from 1 January 1600, calendar dates and Julian Days. The
 * date conversions count years from 1 March, so February's variable length falls at the end of
 * each counted year. Both directions treat January and February 1600 on their own, because the
 * March count starts at 1 March 1600. LeapYear sets February's length in DaysInMonth, and
 * DaysInMonth bounds the day that DMYToDayNumber accepts.
 */
#include "datetime/calendar.h"

#include <cmath>

namespace datetime {

namespace {
constexpr double kJulianDayOfDayOneNoon = 2305448.0;  // JD of day 0 is this minus 0.5
}

bool LeapYear(int year) {
    // No year in 1600..3999 is divisible by 4000, so over that range the cycle arithmetic below
    // agrees with this rule.
    return year % 4 == 0 && year % 4000 != 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int month, int year) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return kLengths[month - 1] + (month == 2 && LeapYear(year) ? 1 : 0);
}

double DayNumberToJulianDate(DayNumber n) {
    // The sum is worked in long double and then narrowed. Day 0 gives 2305447.5.
    return static_cast<double>(static_cast<long double>(n) - 0.5L + kJulianDayOfDayOneNoon);
}

DayNumber JulianDateToDayNumber(double jd, bool truncate) {
    const double v = jd + 0.5 - kJulianDayOfDayOneNoon;  // days since 0h of day 0
    if (std::isnan(v) || v < 0.0 || v > static_cast<double>(kLastDay)) {
        return kNoDay;
    }
    // Adding 0.5 before truncating rounds to the nearest day. For v = 3.6, rounding gives day 4
    // and truncating gives day 3.
    return static_cast<DayNumber>(truncate ? v : v + 0.5);
}

CalendarDate DayNumberToDMY(DayNumber n) {
    if (n < 0) {
        return {};
    }
    if (n <= 30) {
        return {n + 1, 1, 1600};
    }
    // 1600 is a leap year, so days 31..59 are 1..29 February. For example, 59 - 30 = 29.
    if (n <= 59) {
        return {n - 30, 2, 1600};
    }
    // Counted from 1 March 1600 in 400-year cycles of 146097 days, then
    // 4-year cycles of 1461 days, then 153-day pairs of five-month groups.
    const std::int64_t j = 4 * (static_cast<std::int64_t>(n) - 59) - 1;
    // Trace for n = 60: j = 3, c = 0, r = 0, k = 3, y = 0, e = 1, m5 = 2, day = 1 and month = 0.
    // Month 0 becomes March, so the result is 1 March 1600.
    const std::int64_t c = j / 146097;
    const std::int64_t r = (j % 146097) / 4;
    const std::int64_t k = 4 * r + 3;
    std::int64_t y = 100 * c + k / 1461;
    const std::int64_t e = ((k % 1461) + 4) / 4;
    const std::int64_t m5 = 5 * e - 3;
    const std::int64_t day = ((m5 % 153) + 5) / 5;
    std::int64_t month = m5 / 153;
    // At this point month counts from March as 0. Values 10 and 11 are January and February, which
    // belong to the next calendar year.
    if (month < 10) {
        month += 3;
    } else {
        month -= 9;
        y += 1;
    }
    return {static_cast<int>(day), static_cast<int>(month), static_cast<int>(y + 1600)};
}

DayNumber DMYToDayNumber(int day, int month, int year) {
    if (year < 1600 || year > 3999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(month, year)) {
        return kNoDay;
    }
    if (year == 1600 && month == 1) {
        return day - 1;
    }
    if (year == 1600 && month == 2) {
        return day + 30;
    }
    const int shiftedMonth = month >= 3 ? month - 3 : month + 9;  // March is 0
    const int shiftedYear = (month >= 3 ? year : year - 1) - 1600;
    // The sum adds whole centuries, then years within the century, then months from March, then
    // the day, then the 59 days of January and February 1600. For 1 March 1600 this gives 0 + 0 +
    // 0 + 1 + 59 = 60.
    return ((shiftedYear / 100) * 146097) / 4 + ((shiftedYear % 100) * 1461) / 4 +
           (153 * shiftedMonth + 2) / 5 + day + 59;
}

}  // namespace datetime
