/*
 * Tests the day-number calendar, where day 0 is 1 January 1600 and kLastDay, 876581, is 31
 * December 3999. The leap rule is Gregorian except that multiples of 4000 are common years, and
 * invalid input maps to kNoDay. Conversions between dates, day numbers and Julian Dates are
 * checked in three ways: against book examples, against range ends and extreme ints, and by sweeps
 * over every valid day. The sweeps compare with std::chrono and check round trips.
 */
#include "datetime/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace datetime {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// 4000, 8000 and 12000 are divisible by 400 yet common, while 3996 and 4004 stay leap, so the
// extra rule touches only multiples of 4000.
TEST(LeapYear, FollowsTheGregorianRuleWithCommonMultiplesOf4000) {
    struct Case {
        int year;
        bool leap;
    };
    const Case cases[] = {
        {1600, true},  {2000, true},  {2024, true},   {1996, true},  {2400, true},
        {1900, false}, {2100, false}, {2023, false},  {1989, false}, {2050, false},
        {4000, false}, {8000, false}, {12000, false}, {4004, true},  {3996, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeapYear(c.year), c.leap) << c.year;
    }
}

// A month outside 1..12 gives 0 whatever the year, even for kIntMin.
TEST(DaysInMonth, GivesEachMonthsLengthAndZeroForABadMonth) {
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(month, 2023), common[month - 1]) << month;
        EXPECT_EQ(DaysInMonth(month, 2024), common[month - 1] + (month == 2 ? 1 : 0)) << month;
    }
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(0, 2024), 0);
    EXPECT_EQ(DaysInMonth(13, 2024), 0);
    EXPECT_EQ(DaysInMonth(kIntMin, 2024), 0);
}

// 146097 is one full 400-year Gregorian cycle, so it lands on 1 January 2000. A day number of -1
// lies outside the range and gives the all-zero date.
TEST(DayNumberToDMY, GivesTheBookExamples) {
    struct Case {
        DayNumber n;
        CalendarDate date;
    };
    const Case cases[] = {
        {0, {1, 1, 1600}},       {30, {31, 1, 1600}},      {31, {1, 2, 1600}},
        {59, {29, 2, 1600}},     {60, {1, 3, 1600}},       {365, {31, 12, 1600}},
        {366, {1, 1, 1601}},     {109571, {30, 12, 1899}}, {146097, {1, 1, 2000}},
        {146156, {29, 2, 2000}}, {876581, {31, 12, 3999}}, {-1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumberToDMY(c.n), c.date) << c.n;
    }
}

TEST(DMYToDayNumber, GivesTheBookExamples) {
    struct Case {
        int day, month, year;
        DayNumber n;
    };
    const Case cases[] = {
        {1, 1, 1600, 0},       {31, 1, 1600, 30},      {1, 2, 1600, 31},       {29, 2, 1600, 59},
        {1, 3, 1600, 60},      {1, 1, 1601, 366},      {30, 12, 1899, 109571}, {1, 1, 2000, 146097},
        {29, 2, 2000, 146156}, {31, 12, 3999, 876581},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DMYToDayNumber(c.day, c.month, c.year), c.n)
            << c.day << "." << c.month << "." << c.year;
    }
}

// Covers days past a month's length, the years just outside 1600..3999, and extreme ints, all of
// which must give kNoDay.
TEST(DMYToDayNumber, RejectsInvalidDatesWithMinusOne) {
    struct Case {
        int day, month, year;
    };
    const Case cases[] = {
        {29, 2, 1900},      {1, 1, 1599},       {31, 4, 2000},      {30, 2, 2000},
        {29, 2, 2001},      {0, 1, 2000},       {32, 1, 2000},      {1, 0, 2000},
        {1, 13, 2000},      {31, 12, 1599},     {1, 1, 4000},       {31, 6, 2024},
        {31, 9, 2024},      {31, 11, 2024},     {-1, 1, 2000},      {1, -1, 2000},
        {kIntMin, 1, 2000}, {kIntMax, 1, 2000}, {1, kIntMin, 2000}, {1, kIntMax, 2000},
        {1, 1, kIntMin},    {1, 1, kIntMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DMYToDayNumber(c.day, c.month, c.year), kNoDay)
            << c.day << "." << c.month << "." << c.year;
    }
}

// Every valid day number against the standard library's proleptic Gregorian
// calendar (which agrees with LeapYear up to 3999), back through
// DMYToDayNumber, and each date the day after the one before.
TEST(CalendarSweep, EveryDayNumberRoundTripsThroughConsecutiveDates) {
    using namespace std::chrono;
    // Anchoring day number 0 here makes dayZero + days{n} the reference date for each n.
    const sys_days dayZero = sys_days{year{1600} / January / 1};
    // Starting on the day before day 0 lets 1 January 1600 pass the year-change branch of the
    // next-day check.
    CalendarDate previous{31, 12, 1599};
    int failures = 0;
    for (DayNumber n = 0; n <= kLastDay && failures < 5; ++n) {
        const CalendarDate date = DayNumberToDMY(n);
        const year_month_day expected{dayZero + days{n}};
        const CalendarDate reference{static_cast<int>(static_cast<unsigned>(expected.day())),
                                     static_cast<int>(static_cast<unsigned>(expected.month())),
                                     static_cast<int>(expected.year())};
        // A date follows the previous one in exactly one of three ways: the next day in the same
        // month, the 1st of the next month after a month's last day, or 1 January after 31
        // December.
        const bool nextDay =
            (date.Year == previous.Year && date.Month == previous.Month &&
             date.Day == previous.Day + 1) ||
            (date.Year == previous.Year && date.Month == previous.Month + 1 && date.Day == 1 &&
             previous.Day == DaysInMonth(previous.Month, previous.Year)) ||
            (date.Year == previous.Year + 1 && date.Month == 1 && date.Day == 1 &&
             previous.Month == 12 && previous.Day == 31);
        const DayNumber back = DMYToDayNumber(date.Day, date.Month, date.Year);
        if (date != reference || back != n || !nextDay) {
            ADD_FAILURE() << "day " << n << ": " << date.Day << "." << date.Month << "."
                          << date.Year << ", expected " << reference.Day << "." << reference.Month
                          << "." << reference.Year << ", back " << back;
            ++failures;
        }
        previous = date;
    }
    // After a full sweep, previous holds the date of kLastDay, which confirms that the range ends
    // on 31 December 3999.
    EXPECT_EQ(previous, (CalendarDate{31, 12, 3999}));
}

// The result is n + 2305447.5, computed in double. For example, 146097 + 2305447.5 = 2451544.5,
// and kIntMax is added without int overflow.
TEST(DayNumberToJulianDate, IsTheJulianDayOfMidnight) {
    EXPECT_EQ(DayNumberToJulianDate(0), 2305447.5);
    EXPECT_EQ(DayNumberToJulianDate(146097), 2451544.5);  // 1 January 2000, 0h
    EXPECT_EQ(DayNumberToJulianDate(876581), 3182028.5);
    EXPECT_EQ(DayNumberToJulianDate(-1), 2305446.5);
    // No range test, and no overflow at the ends of the 32-bit range.
    EXPECT_EQ(DayNumberToJulianDate(kIntMax), 2147483647.0 + 2305447.5);
    EXPECT_EQ(DayNumberToJulianDate(kIntMin), -2147483648.0 + 2305447.5);
}

// With truncate, a day runs from midnight, so 2305447.4 falls before day 0 and 2305448.4 is still
// day 0. Without it, the next day starts at noon: 2451545.0, noon of 1 January 2000, gives 146098.
// Any result past 876581, or below 0, gives -1.
TEST(JulianDateToDayNumber, GivesTheBookExamplesAndEnds) {
    struct Case {
        double jd;
        bool truncate;
        DayNumber n;
    };
    const Case cases[] = {
        {2305447.5, true, 0},       {2305447.4, true, -1},      {2451545.0, true, 146097},
        {2451545.0, false, 146098}, {2451544.9, false, 146097}, {2305447.5, false, 0},
        {2305447.9, false, 0},      {2305448.0, false, 1},      {2305448.4, true, 0},
        {3182028.5, true, 876581},  {3182028.5, false, 876581}, {3182029.4, true, -1},
        {3182028.6, true, -1},      {-1.0e300, true, -1},       {1.0e300, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JulianDateToDayNumber(c.jd, c.truncate), c.n)
            << std::fixed << c.jd << " truncate " << c.truncate;
    }
}

// NaN and both infinities give kNoDay in either mode, rather than going through the range
// arithmetic.
TEST(JulianDateToDayNumber, GivesMinusOneForNonNumbers) {
    for (const bool truncate : {true, false}) {
        EXPECT_EQ(JulianDateToDayNumber(std::nan(""), truncate), kNoDay);
        EXPECT_EQ(JulianDateToDayNumber(std::numeric_limits<double>::infinity(), truncate), kNoDay);
        EXPECT_EQ(JulianDateToDayNumber(-std::numeric_limits<double>::infinity(), truncate),
                  kNoDay);
    }
}

TEST(JulianDateToDayNumber, InvertsDayNumberToJulianDateForEveryDay) {
    // The last day has only its midnight: any later instant lies above 876581.
    int failures = 0;
    for (DayNumber n = 0; n <= kLastDay && failures < 5; ++n) {
        const double midnight = DayNumberToJulianDate(n);
        // 0.75 of a day after midnight is still before the next midnight, and 0.25 is still before
        // noon, so both modes must keep day n.
        const bool later = n == kLastDay || (JulianDateToDayNumber(midnight + 0.75, true) == n &&
                                             JulianDateToDayNumber(midnight + 0.25, false) == n);
        if (JulianDateToDayNumber(midnight, true) != n || !later) {
            ADD_FAILURE() << "day " << n;
            ++failures;
        }
    }
}

}  // namespace
}  // namespace datetime
