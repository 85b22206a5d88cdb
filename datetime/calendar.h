// Calendar arithmetic on day numbers: proleptic Gregorian dates from
// 1 January 1600 to 31 December 3999, and astronomical Julian Days.
#pragma once

#include "datetime/types.h"

namespace datetime {

struct CalendarDate {
    int Day = 0;    // 1..31, or 0 for "no date"
    int Month = 0;  // 1..12, or 0
    int Year = 0;   // 1600..3999, or 0

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Divisible by 4, except centuries not divisible by 400, and except years
// divisible by 4000 (common years).
bool LeapYear(int year);

// Days in a month of a year (February follows LeapYear); 0 for a bad month.
int DaysInMonth(int month, int year);

// Julian Day of 0h UT of day n: n - 0.5 + 2305448. No range test.
double DayNumberToJulianDate(DayNumber n);

// The day holding the instant jd (truncate = true: the civil day from 0h to
// 24h UT), or the day whose 0h lies nearest (truncate = false); -1 outside
// 0..876581 or for a NaN.
DayNumber JulianDateToDayNumber(double jd, bool truncate);

// Day, month and year of day n (March-based algorithm); {0, 0, 0} for -1.
CalendarDate DayNumberToDMY(DayNumber n);

// Day number of a date; -1 for an invalid date or a year outside 1600..3999.
DayNumber DMYToDayNumber(int day, int month, int year);

}  // namespace datetime
