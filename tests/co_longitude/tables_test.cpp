#include "co_longitude/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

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

TEST(MonthTable, HoldsEveryPublishedValue) {
    const TableRow expected[14] = {
        {0.00, 356.0},   {17.91, 26.6},   {359.25, 54.2},  {17.17, 84.7},  {22.89, 114.3},
        {40.80, 144.8},  {46.53, 174.4},  {64.44, 204.9},  {82.35, 235.5}, {88.07, 265.1},
        {105.99, 295.6}, {111.71, 325.2}, {347.81, 355.0}, {5.72, 25.6},
    };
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
    const TableRow expected[31] = {
        {12.19, 1.0},   {24.38, 2.0},   {36.57, 3.0},   {48.76, 3.9},   {60.95, 4.9},
        {73.14, 5.9},   {85.34, 6.9},   {97.53, 7.9},   {109.72, 8.9},  {121.91, 9.9},
        {134.10, 10.8}, {146.29, 11.8}, {158.48, 12.8}, {170.67, 13.8}, {182.86, 14.8},
        {195.05, 15.8}, {207.24, 16.8}, {219.43, 17.7}, {231.62, 18.7}, {243.81, 19.7},
        {256.01, 20.7}, {268.20, 21.7}, {280.39, 22.7}, {292.58, 23.7}, {304.77, 24.6},
        {316.96, 25.6}, {329.15, 26.6}, {341.34, 27.6}, {353.53, 28.6}, {5.72, 29.6},
        {17.91, 30.6},
    };
    ExpectRowsEqual(DayTable.data(), expected, 31, "DayTable", 1);
}

// Published checks among these: hours 0, 1, 23 and 24, hour 17 Mean 8.64
// (from 8.635114), hour 22 Mean 11.17 (from 11.174853), hour 11 Anomaly 0.5
// (from 0.451733).
TEST(HourTable, HoldsZeroToTwentyFourHoursOfMotion) {
    const TableRow expected[25] = {
        {0.00, 0.0},  {0.51, 0.0},  {1.02, 0.1},  {1.52, 0.1},  {2.03, 0.2},
        {2.54, 0.2},  {3.05, 0.2},  {3.56, 0.3},  {4.06, 0.3},  {4.57, 0.4},
        {5.08, 0.4},  {5.59, 0.5},  {6.10, 0.5},  {6.60, 0.5},  {7.11, 0.6},
        {7.62, 0.6},  {8.13, 0.7},  {8.64, 0.7},  {9.14, 0.7},  {9.65, 0.8},
        {10.16, 0.8}, {10.67, 0.9}, {11.17, 0.9}, {11.68, 0.9}, {12.19, 1.0},
    };
    ExpectRowsEqual(HourTable.data(), expected, 25, "HourTable", 0);
    // Row 24 is one day, the same as day 1.
    EXPECT_EQ(HourTable[24].Mean, DayTable[0].Mean);
    EXPECT_EQ(HourTable[24].Anomaly, DayTable[0].Anomaly);
}

TEST(YearTable, HoldsEveryPublishedValue) {
    const TableRow expected[62] = {
        {179.32, 0.9},  {308.95, 0.7}, {78.57, 0.4},  {220.39, 1.1}, {350.01, 0.9},  {119.63, 0.6},
        {249.26, 0.4},  {31.07, 1.1},  {160.69, 0.8}, {290.32, 0.6}, {59.94, 0.3},   {201.76, 1.0},
        {331.38, 0.7},  {101.01, 0.5}, {230.63, 0.2}, {12.44, 1.0},  {142.07, 0.7},  {271.69, 0.5},
        {41.31, 0.2},   {183.13, 0.9}, {312.75, 0.7}, {82.38, 0.4},  {212.00, 0.2},  {353.81, 0.9},
        {123.44, 0.6},  {253.06, 0.4}, {22.68, 0.1},  {164.50, 0.8}, {294.12, 0.6},  {63.75, 0.3},
        {193.37, 0.1},  {335.18, 0.8}, {104.80, 0.6}, {234.43, 0.3}, {4.05, 0.1},    {145.87, 0.8},
        {275.49, 0.5},  {45.12, 0.3},  {174.74, 0.0}, {316.55, 0.7}, {86.18, 0.4},   {215.80, 0.2},
        {345.42, -0.1}, {127.24, 0.7}, {256.86, 0.5}, {26.49, 0.2},  {156.11, 0.0},  {297.92, 0.7},
        {67.55, 0.5},   {197.17, 0.2}, {326.79, 0.0}, {108.61, 0.7}, {238.23, 0.4},  {7.86, 0.2},
        {137.48, -0.1}, {279.29, 0.6}, {48.92, 0.4},  {178.54, 0.1}, {308.16, -0.1}, {89.98, 0.6},
        {219.60, 0.4},  {349.23, 0.1},
    };
    static_assert(YearTable.size() == 62);
    ExpectRowsEqual(YearTable.data(), expected, 62, "YearTable", kFirstYear);
    // Negative and zero anomalies are stored as they are, not reduced.
    for (const int year : {2031, 2043, 2047}) {
        EXPECT_EQ(YearTable[static_cast<std::size_t>(year - kFirstYear)].Anomaly, -0.1) << year;
    }
    for (const int year : {2027, 2035, 2039}) {
        EXPECT_EQ(YearTable[static_cast<std::size_t>(year - kFirstYear)].Anomaly, 0.0) << year;
    }
}

TEST(CorrectionTable, HoldsEveryPublishedValue) {
    const double expected[36] = {
        0.0,  -0.4, -0.7, -1.0, -1.3, -1.5, -1.7, -1.8, -1.9, -1.9, -1.9, -1.8,
        -1.6, -1.5, -1.2, -1.0, -0.6, -0.3, 0.0,  0.3,  0.6,  1.0,  1.2,  1.5,
        1.6,  1.8,  1.9,  1.9,  1.9,  1.8,  1.7,  1.5,  1.3,  1.0,  0.7,  0.4,
    };
    for (std::size_t r = 0; r < 36; ++r) {
        EXPECT_EQ(CorrectionTable[r], expected[r]) << "row " << r;
    }
}

TEST(CorrectionTable, IsAntisymmetric) {
    EXPECT_EQ(CorrectionTable[0], 0.0);
    EXPECT_EQ(CorrectionTable[18], 0.0);
    for (std::size_t r = 1; r < 18; ++r) {
        EXPECT_EQ(CorrectionTable[36 - r], -CorrectionTable[r]) << "row " << r;
    }
}

// The rows are the Sun's equation of the centre with the sign reversed
// (Meeus, ch. 25: 1.914602 sin M + 0.019993 sin 2M + 0.000289 sin 3M), to
// within 0.07 degrees.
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
