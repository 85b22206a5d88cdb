// The constant tables of the co-longitude table method for the Universal Time
// years 1989 to 2050, all in degrees. The year, month, day and hour rows are
// added column by column: `Mean` is the Moon's mean elongation from the Sun
// less 90 degrees, `Anomaly` the Sun's mean anomaly (Meeus, Astronomical
// Algorithms, ch. 47 and ch. 25 for the quantities; the tables themselves are
// this program's own). `CorrectionTable` is the Sun's equation of the centre
// with its sign reversed, one row per ten degrees of anomaly.
#pragma once

#include <array>
#include <cstdint>

namespace co_longitude {

struct TableRow {
    double Mean;     // degrees, two decimals
    double Anomaly;  // degrees, one decimal
};

inline constexpr int kFirstYear = 1989;
inline constexpr int kLastYear = 2050;

// MonthTable rows (1-based) used for January and February of a leap year.
inline constexpr int kLeapJanuaryRow = 13;
inline constexpr int kLeapFebruaryRow = 14;

namespace detail {

// A generated column: the value at k days is offset + k * rate, held in exact
// integer units so that the reduction into 0..360 and the rounding to the
// column's step are exact. The double of a step count is then one correctly
// rounded division, which is the same double as the decimal literal.
struct Column {
    std::int64_t UnitsPerDegree;
    std::int64_t Rate;  // units per day
    std::int64_t UnitsPerStep;
    double StepsPerDegree;
};

inline constexpr Column kMeanColumn{1'000'000, 12'190'749, 10'000, 100.0};  // 12.190749/day, 0.01
inline constexpr Column kAnomalyColumn{10'000, 9'856, 1'000, 10.0};         // 0.9856/day, 0.1

// offset + (kNumerator / kDenominator) * rate, reduced by whole turns into
// 0 <= x < 360 (also for a negative k) and rounded to the nearest step. A tie
// would need a rule the tables never state, so it stops the build.
constexpr double GeneratedEntry(const Column& column, std::int64_t offsetDegrees,
                                std::int64_t kNumerator, std::int64_t kDenominator) {
    // Units of 1 / (UnitsPerDegree * kDenominator) degree.
    const std::int64_t turn = 360 * column.UnitsPerDegree * kDenominator;
    std::int64_t x =
        offsetDegrees * column.UnitsPerDegree * kDenominator + kNumerator * column.Rate;
    x = ((x % turn) + turn) % turn;
    const std::int64_t step = column.UnitsPerStep * kDenominator;
    std::int64_t steps = x / step;
    const std::int64_t twiceRemainder = 2 * (x % step);
    if (twiceRemainder == step) {
        throw "a generated table entry falls on a tie";
    }
    if (twiceRemainder > step) {
        ++steps;
    }
    return static_cast<double>(steps) / column.StepsPerDegree;
}

constexpr TableRow GeneratedRow(std::int64_t anomalyOffsetDegrees, std::int64_t kNumerator,
                                std::int64_t kDenominator) {
    return {GeneratedEntry(kMeanColumn, 0, kNumerator, kDenominator),
            GeneratedEntry(kAnomalyColumn, anomalyOffsetDegrees, kNumerator, kDenominator)};
}

// Days from the start of the year to the first of each MonthTable row's month;
// the leap rows start one day earlier than rows 1 and 2.
inline constexpr std::array<std::int64_t, 14> kMonthStartDays = {0,   31,  59,  90,  120, 151, 181,
                                                                 212, 243, 273, 304, 334, -1,  30};

}  // namespace detail

// Values at the year's reference instant: 0h UT of 31 December of the year
// before for a common year, 0h UT of 1 January for a leap year. Data, not a
// rule. Index: year - kFirstYear.
inline constexpr std::array<TableRow, kLastYear - kFirstYear + 1> YearTable = {{
    {179.32, 0.9},   // 1989
    {308.95, 0.7},   // 1990
    {78.57, 0.4},    // 1991
    {220.39, 1.1},   // 1992
    {350.01, 0.9},   // 1993
    {119.63, 0.6},   // 1994
    {249.26, 0.4},   // 1995
    {31.07, 1.1},    // 1996
    {160.69, 0.8},   // 1997
    {290.32, 0.6},   // 1998
    {59.94, 0.3},    // 1999
    {201.76, 1.0},   // 2000
    {331.38, 0.7},   // 2001
    {101.01, 0.5},   // 2002
    {230.63, 0.2},   // 2003
    {12.44, 1.0},    // 2004
    {142.07, 0.7},   // 2005
    {271.69, 0.5},   // 2006
    {41.31, 0.2},    // 2007
    {183.13, 0.9},   // 2008
    {312.75, 0.7},   // 2009
    {82.38, 0.4},    // 2010
    {212.00, 0.2},   // 2011
    {353.81, 0.9},   // 2012
    {123.44, 0.6},   // 2013
    {253.06, 0.4},   // 2014
    {22.68, 0.1},    // 2015
    {164.50, 0.8},   // 2016
    {294.12, 0.6},   // 2017
    {63.75, 0.3},    // 2018
    {193.37, 0.1},   // 2019
    {335.18, 0.8},   // 2020
    {104.80, 0.6},   // 2021
    {234.43, 0.3},   // 2022
    {4.05, 0.1},     // 2023
    {145.87, 0.8},   // 2024
    {275.49, 0.5},   // 2025
    {45.12, 0.3},    // 2026
    {174.74, 0.0},   // 2027
    {316.55, 0.7},   // 2028
    {86.18, 0.4},    // 2029
    {215.80, 0.2},   // 2030
    {345.42, -0.1},  // 2031
    {127.24, 0.7},   // 2032
    {256.86, 0.5},   // 2033
    {26.49, 0.2},    // 2034
    {156.11, 0.0},   // 2035
    {297.92, 0.7},   // 2036
    {67.55, 0.5},    // 2037
    {197.17, 0.2},   // 2038
    {326.79, 0.0},   // 2039
    {108.61, 0.7},   // 2040
    {238.23, 0.4},   // 2041
    {7.86, 0.2},     // 2042
    {137.48, -0.1},  // 2043
    {279.29, 0.6},   // 2044
    {48.92, 0.4},    // 2045
    {178.54, 0.1},   // 2046
    {308.16, -0.1},  // 2047
    {89.98, 0.6},    // 2048
    {219.60, 0.4},   // 2049
    {349.23, 0.1},   // 2050
}};

// Motion from the year's reference instant to 0h of the first of the month
// (the day rows then add the day of the month, so day 1 adds one day). The
// Anomaly column starts at 356.0 so that year plus month gives the Sun's mean
// anomaly. Rows 1..12 are the months of a common year (and March to December
// of a leap year), row 13 January and row 14 February of a leap year.
// Index: row - 1.
inline constexpr std::array<TableRow, 14> MonthTable = [] {
    std::array<TableRow, 14> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = detail::GeneratedRow(356, detail::kMonthStartDays[i], 1);
    }
    return table;
}();

// Motion over k days, k the day of the month. Index: day - 1.
inline constexpr std::array<TableRow, 31> DayTable = [] {
    std::array<TableRow, 31> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = detail::GeneratedRow(0, static_cast<std::int64_t>(i) + 1, 1);
    }
    return table;
}();

// Motion over hour / 24 days, hours 0 to 24 (24 is never selected).
// Index: hour.
inline constexpr std::array<TableRow, 25> HourTable = [] {
    std::array<TableRow, 25> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = detail::GeneratedRow(0, static_cast<std::int64_t>(i), 24);
    }
    return table;
}();

// Degrees added to the Mean sum; row r stands for an anomaly of r * 10
// degrees. Row 36 - r holds the negative of row r. Index: row.
inline constexpr std::array<double, 36> CorrectionTable = {
    0.0,  -0.4, -0.7, -1.0, -1.3, -1.5, -1.7, -1.8, -1.9, -1.9, -1.9, -1.8,
    -1.6, -1.5, -1.2, -1.0, -0.6, -0.3, 0.0,  0.3,  0.6,  1.0,  1.2,  1.5,
    1.6,  1.8,  1.9,  1.9,  1.9,  1.8,  1.7,  1.5,  1.3,  1.0,  0.7,  0.4,
};

}  // namespace co_longitude
