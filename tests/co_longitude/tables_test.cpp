#include "co_longitude/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "datetime/calendar.h"

namespace co_longitude {
namespace {

// Every comparison is exact: each entry must be the very double of its
// decimal literal, not a neighbour one unit in the last place away.
void ExpectRowsEqual(const TableRow* actual, const TableRow* expected, std::size_t count,
                     const char* table, int firstKey) {
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(actual[i].Mean, expected[i].Mean) << table << " row " << firstKey + int(i);
        EXPECT_EQ(actual[i].Anomaly, expected[i].Anomaly) << table << " row " << firstKey + int(i);
    }
}

// The published rows. Each is also the motion from the year's reference
// instant to the first of its month at DayTable's rates, worked out by hand
// (row 2: 31 days, 377.91 less a turn; row 13: one day back from row 1),
// which the table's generator must reproduce digit for digit.
TEST(MonthTable, HoldsEveryPublishedValue) {
    // clang-format off
    const TableRow expected[14] = {
        {0.00, 356.0},   // row 1: January
        {17.91, 26.6},   // row 2: February
        {359.25, 54.2},  // row 3: March
        {17.17, 84.7},   // row 4: April
        {22.89, 114.3},  // row 5: May
        {40.80, 144.8},  // row 6: June
        {46.53, 174.4},  // row 7: July
        {64.44, 204.9},  // row 8: August
        {82.35, 235.5},  // row 9: September
        {88.07, 265.1},  // row 10: October
        {105.99, 295.6}, // row 11: November
        {111.71, 325.2}, // row 12: December
        {347.81, 355.0}, // row 13: January of a leap year
        {5.72, 25.6},    // row 14: February of a leap year
    };
    // clang-format on
    ExpectRowsEqual(MonthTable.data(), expected, 14, "MonthTable", 1);
}

TEST(MonthTable, LeapRowsAreOneDayBelowJanuaryAndFebruary) {
    EXPECT_EQ(MonthTable[kLeapJanuaryRow - 1].Mean, 347.81);  // 0.00 - 12.19, reduced
    EXPECT_EQ(MonthTable[kLeapFebruaryRow - 1].Mean, 5.72);
    EXPECT_NEAR(MonthTable[1].Mean - MonthTable[kLeapFebruaryRow - 1].Mean, 12.19, 1e-9);
    EXPECT_NEAR(MonthTable[0].Anomaly - MonthTable[kLeapJanuaryRow - 1].Anomaly, 1.0, 1e-9);
    EXPECT_NEAR(MonthTable[1].Anomaly - MonthTable[kLeapFebruaryRow - 1].Anomaly, 1.0, 1e-9);
}

// Worked out separately with exact fractions from 12.190749 and 0.9856
// degrees a day; the first and last rows and the rounding-sensitive ones
// (day 20 Mean 243.81 from 243.81498, day 30 Mean 5.72 after a dropped turn)
// are the published checks.
TEST(DayTable, HoldsOneToThirtyOneDaysOfMotion) {
    // clang-format off
    const TableRow expected[31] = {
        {12.19, 1.0},    // day 1
        {24.38, 2.0},    // day 2
        {36.57, 3.0},    // day 3
        {48.76, 3.9},    // day 4
        {60.95, 4.9},    // day 5
        {73.14, 5.9},    // day 6
        {85.34, 6.9},    // day 7
        {97.53, 7.9},    // day 8
        {109.72, 8.9},   // day 9
        {121.91, 9.9},   // day 10
        {134.10, 10.8},  // day 11
        {146.29, 11.8},  // day 12
        {158.48, 12.8},  // day 13
        {170.67, 13.8},  // day 14
        {182.86, 14.8},  // day 15
        {195.05, 15.8},  // day 16
        {207.24, 16.8},  // day 17
        {219.43, 17.7},  // day 18
        {231.62, 18.7},  // day 19
        {243.81, 19.7},  // day 20
        {256.01, 20.7},  // day 21
        {268.20, 21.7},  // day 22
        {280.39, 22.7},  // day 23
        {292.58, 23.7},  // day 24
        {304.77, 24.6},  // day 25
        {316.96, 25.6},  // day 26
        {329.15, 26.6},  // day 27
        {341.34, 27.6},  // day 28
        {353.53, 28.6},  // day 29
        {5.72, 29.6},    // day 30
        {17.91, 30.6},   // day 31
    };
    // clang-format on
    ExpectRowsEqual(DayTable.data(), expected, 31, "DayTable", 1);
}

// Published checks among these: hours 0, 1, 23 and 24, hour 17 Mean 8.64
// (from 8.635114), hour 22 Mean 11.17 (from 11.174853), hour 11 Anomaly 0.5
// (from 0.451733).
TEST(HourTable, HoldsZeroToTwentyFourHoursOfMotion) {
    // clang-format off
    const TableRow expected[25] = {
        {0.00, 0.0},     // hour 0
        {0.51, 0.0},     // hour 1
        {1.02, 0.1},     // hour 2
        {1.52, 0.1},     // hour 3
        {2.03, 0.2},     // hour 4
        {2.54, 0.2},     // hour 5
        {3.05, 0.2},     // hour 6
        {3.56, 0.3},     // hour 7
        {4.06, 0.3},     // hour 8
        {4.57, 0.4},     // hour 9
        {5.08, 0.4},     // hour 10
        {5.59, 0.5},     // hour 11
        {6.10, 0.5},     // hour 12
        {6.60, 0.5},     // hour 13
        {7.11, 0.6},     // hour 14
        {7.62, 0.6},     // hour 15
        {8.13, 0.7},     // hour 16
        {8.64, 0.7},     // hour 17
        {9.14, 0.7},     // hour 18
        {9.65, 0.8},     // hour 19
        {10.16, 0.8},    // hour 20
        {10.67, 0.9},    // hour 21
        {11.17, 0.9},    // hour 22
        {11.68, 0.9},    // hour 23
        {12.19, 1.0},    // hour 24
    };
    // clang-format on
    ExpectRowsEqual(HourTable.data(), expected, 25, "HourTable", 0);
    // Row 24 is one day, the same as day 1.
    EXPECT_EQ(HourTable[24].Mean, DayTable[0].Mean);
    EXPECT_EQ(HourTable[24].Anomaly, DayTable[0].Anomaly);
}

// Julian Day of 0h UT of a date (Meeus, chapter 7), from the calendar module.
double JulianDay(int year, int month, int day) {
    return datetime::DayNumberToJulianDate(datetime::DMYToDayNumber(day, month, year));
}

// A difference of two angles brought into -180..180.
double Turned(double difference) {
    return std::remainder(difference, 360.0);
}

// A year row holds the Moon's mean elongation from the Sun less 90 degrees
// and the Sun's mean anomaly less 356 degrees (the January row adds them back)
// at the year's reference instant: 0h UT of 31 December of the year before
// for a common year, 0h UT of 1 January for a leap year. Both from Meeus,
// chapter 47, eq. 47.2 and 47.3, with UT as the time argument. The two-decimal
// Mean entries lie within 0.016 of that (the rounding and a drift of 0.02 over
// the 62 years); the one-decimal Anomaly entries, which only choose a
// correction row of ten degrees, within 0.115. The anomaly is compared
// without turning it, so an entry stored reduced (359.9 for -0.1) fails.
TEST(YearTable, RowsAreTheMeanElongationLessNinetyAndTheMeanAnomaly) {
    static_assert(YearTable.size() == kLastYear - kFirstYear + 1);
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const double jd =
            datetime::LeapYear(year) ? JulianDay(year, 1, 1) : JulianDay(year - 1, 12, 31);
        const double t = (jd - 2451545.0) / 36525.0;
        const double elongation = 297.8501921 + 445267.1114034 * t - 0.0018819 * t * t +
                                  t * t * t / 545868.0 - t * t * t * t / 113065000.0;
        const double anomaly =
            357.5291092 + 35999.0502909 * t - 0.0001536 * t * t + t * t * t / 24490000.0;
        const TableRow& row = YearTable[static_cast<std::size_t>(year - kFirstYear)];
        EXPECT_NEAR(Turned(row.Mean - (elongation - 90.0)), 0.0, 0.02) << year;
        EXPECT_GE(row.Mean, 0.0) << year;
        EXPECT_LT(row.Mean, 360.0) << year;
        EXPECT_NEAR(row.Anomaly, Turned(anomaly - 356.0), 0.12) << year;
    }
}

TEST(CorrectionTable, IsAntisymmetric) {
    EXPECT_EQ(CorrectionTable[0], 0.0);
    EXPECT_EQ(CorrectionTable[18], 0.0);
    for (std::size_t r = 1; r < 18; ++r) {
        EXPECT_EQ(CorrectionTable[36 - r], -CorrectionTable[r]) << "row " << r;
    }
}

// Row r is what the Sun's equation of the centre at a mean anomaly of r * 10
// degrees does to the co-longitude: the true Sun runs ahead of the mean one
// by C, so the co-longitude falls behind the mean sum by C (Meeus, ch. 25:
// C = 1.914602 sin M + 0.019993 sin 2M + 0.000289 sin 3M at T = 0). Rounded to
// a tenth, 30 rows are -C itself; rows 1, 13 and 15 and their mirrors lie
// 0.05 to 0.06 from it, so the rows are held to within 0.07.
TEST(CorrectionTable, IsTheReversedEquationOfTheCentre) {
    const double degree = 3.14159265358979323846 / 180.0;
    for (std::size_t r = 0; r < 36; ++r) {
        const double m = static_cast<double>(r) * 10.0 * degree;
        const double centre =
            1.914602 * std::sin(m) + 0.019993 * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
        EXPECT_NEAR(CorrectionTable[r], -centre, 0.07) << "row " << r;
    }
}

}  // namespace
}  // namespace co_longitude
