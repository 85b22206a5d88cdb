#include "co_longitude/co_longitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "datetime/calendar.h"

namespace co_longitude {
namespace {

constexpr double kTolerance = 1e-9;

struct Example {
    const char* what;
    int year, month, day, hour;
    double mean, anomaly;
    int row;
    double correction, c, sunrise, sunset;
};

// Each row worked by hand from the table rows of its date, in the order year,
// month, day, hour; e.g. 29 February 2000 12h: Mean 201.76 + 5.72 + 353.53 +
// 6.10 = 567.11, Anomaly 1.0 + 25.6 + 28.6 + 0.5 = 55.7, row 6 (-1.7), C =
// 565.41 - 360.
TEST(CoLongitudeByTables, GivesTheWorkedExamples) {
    // clang-format off
    const Example examples[] = {
        {"1 Jan 1989 00h", 1989, 1, 1, 0, 191.51, 357.9, 0, 0.0, 191.51, 168.49, -11.51},
        {"29 Feb 2000 12h, leap February row", 2000, 2, 29, 12, 567.11, 55.7, 6, -1.7, 205.41, 154.59, -25.41},
        {"15 Mar 2020 23h", 2020, 3, 15, 23, 888.97, 70.7, 7, -1.8, 167.17, -167.17, 12.83},
        {"2 Jan 1989 06h", 1989, 1, 2, 6, 206.75, 359.1, 0, 0.0, 206.75, 153.25, -26.75},
        {"13 Jan 1989 12h", 1989, 1, 13, 12, 343.9, 370.2, 1, -0.4, 343.5, 16.5, -163.5},
    };
    // clang-format on
    for (const Example& e : examples) {
        const auto f = CoLongitudeByTables(e.year, e.month, e.day, e.hour);
        ASSERT_TRUE(f.has_value()) << e.what;
        EXPECT_NEAR(f->Mean, e.mean, kTolerance) << e.what;
        EXPECT_NEAR(f->Anomaly, e.anomaly, kTolerance) << e.what;
        EXPECT_EQ(f->CorrectionRow, e.row) << e.what;
        EXPECT_EQ(f->Correction, e.correction) << e.what;
        EXPECT_NEAR(f->CoLongitude, e.c, kTolerance) << e.what;
        EXPECT_NEAR(f->SunriseTerminator, e.sunrise, kTolerance) << e.what;
        EXPECT_NEAR(f->SunsetTerminator, e.sunset, kTolerance) << e.what;
    }
}

// The anomaly parts 0.9 + 356.0 + 7.9 + 0.2, added one double at a time,
// land just below 365: row 0, where a decimal sum would give row 1 (278.48).
TEST(CoLongitudeByTables, AddsInDoublesInTheTablesOrder) {
    const auto f = CoLongitudeByTables(1989, 1, 8, 4);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Anomaly, 364.99999999999994);
    EXPECT_LT(f->Anomaly, 365.0);
    EXPECT_EQ(f->CorrectionRow, 0);
    EXPECT_NEAR(f->CoLongitude, 278.88, kTolerance);
}

// An exact half of the double: the half-away rounding of the display sees it.
TEST(CoLongitudeByTables, SumsToExactHalvesWhereTheTablesDo) {
    EXPECT_EQ(CoLongitudeByTables(1989, 1, 2, 6)->CoLongitude, 206.75);
    EXPECT_EQ(CoLongitudeByTables(1989, 1, 13, 12)->CoLongitude, 343.5);
}

TEST(CoLongitudeByTables, UsesTheLeapRowsOnlyInJanuaryAndFebruaryOfLeapYears) {
    // 1 January 1992 is one day before its reference instant in the leap
    // layout: year + row 13 + day 1 is the year's value itself.
    const auto jan = CoLongitudeByTables(1992, 1, 1, 0);
    ASSERT_TRUE(jan.has_value());
    EXPECT_NEAR(jan->Mean, 220.39 + 347.81 + 12.19, kTolerance);
    EXPECT_NEAR(jan->Anomaly, 1.1 + 355.0 + 1.0, kTolerance);
    const auto feb = CoLongitudeByTables(1992, 2, 1, 0);
    EXPECT_NEAR(feb->Mean, 220.39 + 5.72 + 12.19, kTolerance);
    const auto mar = CoLongitudeByTables(1992, 3, 1, 0);
    EXPECT_NEAR(mar->Mean, 220.39 + 359.25 + 12.19, kTolerance);
    const auto commonJan = CoLongitudeByTables(1993, 1, 1, 0);
    EXPECT_NEAR(commonJan->Mean, 350.01 + 0.00 + 12.19, kTolerance);
    // 2000 is a leap year (divisible by 400), 29 February exists.
    EXPECT_TRUE(CoLongitudeByTables(2000, 2, 29, 0).has_value());
}

TEST(CoLongitudeByTables, IsEmptyOutsideTheTables) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int year, month, day, hour;
    };
    const Case cases[] = {
        {1988, 12, 31, 23}, {2051, 1, 1, 0},    {1989, 0, 1, 0},    {1989, 13, 1, 0},
        {1989, 1, 0, 0},    {1989, 1, 32, 0},   {1989, 2, 29, 0},   {2000, 2, 30, 0},
        {2001, 4, 31, 0},   {1989, 1, 1, -1},   {1989, 1, 1, 24},   {kMin, 1, 1, 0},
        {kMax, 1, 1, 0},    {1989, kMin, 1, 0}, {1989, kMax, 1, 0}, {1989, 1, kMin, 0},
        {1989, 1, kMax, 0}, {1989, 1, 1, kMin}, {1989, 1, 1, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CoLongitudeByTables(c.year, c.month, c.day, c.hour).has_value())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << "h";
    }
    EXPECT_TRUE(CoLongitudeByTables(1989, 1, 1, 0).has_value());
    EXPECT_TRUE(CoLongitudeByTables(2050, 12, 31, 23).has_value());
}

// The difference of two angles brought into -180..180.
double Turned(double difference) {
    return std::remainder(difference, 360.0);
}

// Every date-hour of 1989..2050: the results stay in their ranges, and from
// one hour to the next both sums advance by one hour of mean motion (within
// the tables' rounding), across days, months, leap rows and years alike.
TEST(CoLongitudeByTables, EveryDateHourStaysInRangeAndMovesSmoothly) {
    std::optional<CoLongitudeFigures> previous;
    int failures = 0;
    for (int year = 1989; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= datetime::DaysInMonth(month, year); ++day) {
                for (int hour = 0; hour < 24 && failures < 5; ++hour) {
                    const auto f = CoLongitudeByTables(year, month, day, hour);
                    bool ok = f.has_value() && f->Anomaly >= 26.5 - kTolerance &&
                              f->Anomaly <= 388.6 + kTolerance && f->CorrectionRow >= 0 &&
                              f->CorrectionRow <= 35 && f->CoLongitude > 0.0 &&
                              f->CoLongitude <= 360.0 && f->SunriseTerminator > -180.0 &&
                              f->SunriseTerminator <= 180.0 && f->SunsetTerminator >= -180.0 &&
                              f->SunsetTerminator < 180.0;
                    if (ok && previous) {
                        ok = std::fabs(Turned(f->Mean - previous->Mean) - 12.190749 / 24) < 0.02 &&
                             std::fabs(Turned(f->Anomaly - previous->Anomaly) - 0.9856 / 24) < 0.1;
                    }
                    if (!ok) {
                        ADD_FAILURE() << year << "-" << month << "-" << day << " " << hour << "h";
                        ++failures;
                    }
                    previous = f;
                }
            }
        }
    }
}

}  // namespace
}  // namespace co_longitude
