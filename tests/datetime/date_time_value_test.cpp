/*
 * Checks the conversions between a TDateTime and the library's day numbers, seconds of the day and
 * calendar fields. A TDateTime is a day count whose fraction is the time of day; day number 0 is 1
 * January 1600, and TDateTime 0 is day number 109571. SplitDateTime is tested first, because the
 * decoding, day and seconds functions all rest on its floor of the days and its rounded
 * milliseconds. The reverse conversions turn the no-value markers into 0.0. A final round trip
 * walks every day from 1600 to 3999. Values that are not finite, or that fall outside days
 * 0..876581, decode to -1 or to all-zero fields.
 */
#include "datetime/date_time_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace datetime {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A TDateTime from a whole day count and a clock time.
double At(double days, int hours, int minutes, double seconds) {
    // The seconds may be fractional, so a case can sit just either side of half a millisecond. For
    // example, At(36526, 12, 0, 0) = 36526 + 43200 / 86400 = 36526.5.
    return days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// The "zero" decode case shows TDateTime 0 is 30 December 1899, so 36526 days later is 1 January
// 2000.
constexpr double kJan1st2000 = 36526.0;
constexpr double kDay0 = -109571.0;                    // 1 January 1600
// 876581 is the day number of 31 December 3999; subtracting 109571, the day number of TDateTime 0,
// turns it into a TDateTime.
constexpr double kLastDayValue = 876581.0 - 109571.0;  // 31 December 3999

// The one split every conversion of a TDateTime goes through.
TEST(SplitDateTime, FloorOfTheDaysAndRoundedMillisecondsWithTheDayCarry) {
    struct Case {
        double value;
        std::int64_t days;
        std::int32_t ms;
    };
    // clang-format off
    const Case cases[] = {
        {0.0,                                0,      0},
        {kJan1st2000 + 0.5,                  36526,  43200000},
        {At(kJan1st2000, 23, 59, 59.9994),   36526,  86399999},
        {At(kJan1st2000, 23, 59, 59.9996),   36527,  0},         // rounds up to midnight
        {-0.25,                              -1,     64800000},  // 29 December 1899, 18:00
        {-1.0e9,                             -1000000000, 0},    // the farthest day accepted
    };
    // clang-format on
    for (const Case& c : cases) {
        // The days are the floor, not the truncation: -0.25 gives day -1, and the remaining 0.75
        // of a day is 64800000 ms. At 23:59:59.9996 the milliseconds round to 86400000, which
        // carries into day 36527 with 0 ms.
        const std::optional<DateTimeParts> parts = SplitDateTime(c.value);
        ASSERT_TRUE(parts.has_value()) << c.value;
        EXPECT_EQ(parts->DaysSinceEpoch, c.days) << c.value;
        EXPECT_EQ(parts->Milliseconds, c.ms) << c.value;
    }
    // NaN, both infinities and magnitudes past the accepted range have no split. -1.0e9 is still
    // accepted, but 1.0e9 + 1 is not.
    for (const double noDate : {std::nan(""), kInfinity, -kInfinity, 1.0e9 + 1.0, -1.0e300}) {
        EXPECT_FALSE(SplitDateTime(noDate).has_value()) << noDate;
    }
}

// Every field follows the rounded milliseconds, so 10:59:59.9996 reads as 11:00:00.000, never as
// 59 s with 1000 ms. -1.75 floors to -2, giving day 109569, and the fraction 0.25 gives 06:00. A
// value before day 0, or one that rounds past 3999, yields Day -1 and all other fields 0.
TEST(DecodeDateTime, RoundsToTheMillisecondBeforeSplittingTheFields) {
    struct Case {
        const char* what;
        double value;
        DecodedDateTime expected;
    };
    const Case cases[] = {
        {"zero", 0.0, {109571, 1899, 12, 30, 0, 0, 0, 0}},
        {"noon", kJan1st2000 + 0.5, {146097, 2000, 1, 1, 12, 0, 0, 0}},
        {"up to the next hour",
         At(kJan1st2000, 10, 59, 59.9996),
         {146097, 2000, 1, 1, 11, 0, 0, 0}},
        {"just below", At(kJan1st2000, 10, 59, 59.9994), {146097, 2000, 1, 1, 10, 59, 59, 999}},
        {"up to midnight", At(kJan1st2000, 23, 59, 59.9996), {146098, 2000, 1, 2, 0, 0, 0, 0}},
        {"before 1899, floor", -0.25, {109570, 1899, 12, 29, 18, 0, 0, 0}},
        {"before 1899, floor", -1.75, {109569, 1899, 12, 28, 6, 0, 0, 0}},
        {"first day", kDay0 + 0.5, {0, 1600, 1, 1, 12, 0, 0, 0}},
        {"last day", At(kLastDayValue, 23, 59, 59.0), {876581, 3999, 12, 31, 23, 59, 59, 0}},
        {"before 1600", kDay0 - 0.5, {-1, 0, 0, 0, 12, 0, 0, 0}},
        {"rounds past 3999", At(kLastDayValue, 23, 59, 59.9996), {-1, 0, 0, 0, 0, 0, 0, 0}},
        {"huge", 1.0e300, {-1, 0, 0, 0, 0, 0, 0, 0}},
        {"NaN", std::nan(""), {-1, 0, 0, 0, 0, 0, 0, 0}},
        {"infinity", kInfinity, {-1, 0, 0, 0, 0, 0, 0, 0}},
        {"minus infinity", -kInfinity, {-1, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The fields are compared one by one, so a failure names both the field and the case.
    for (const Case& c : cases) {
        const DecodedDateTime d = DecodeDateTime(c.value);
        const DecodedDateTime& e = c.expected;
        EXPECT_EQ(d.Day, e.Day) << c.what;
        EXPECT_EQ(d.Year, e.Year) << c.what;
        EXPECT_EQ(d.Month, e.Month) << c.what;
        EXPECT_EQ(d.DayOfMonth, e.DayOfMonth) << c.what;
        EXPECT_EQ(d.Hour, e.Hour) << c.what;
        EXPECT_EQ(d.Minute, e.Minute) << c.what;
        EXPECT_EQ(d.Second, e.Second) << c.what;
        EXPECT_EQ(d.Millisecond, e.Millisecond) << c.what;
    }
}

// One nanoday is 86.4 microseconds, below half a millisecond, so kDay0 - 1.0e-9 rounds to exactly
// day 0. kLastDayValue + 1.0 is the first day of 4000 and gives -1.
TEST(DateTimeToDayNumber, IsTheDayOfTheRoundedValue) {
    struct Case {
        double value;
        DayNumber day;
    };
    const Case cases[] = {
        {0.0, 109571},
        {kJan1st2000, 146097},
        {At(kJan1st2000, 23, 59, 59.9994), 146097},
        {At(kJan1st2000, 23, 59, 59.9996), 146098},  // rounds up to midnight
        {-0.25, 109570},
        {kDay0, 0},
        {kDay0 - 1.0e-9, 0},  // rounds up to 0h of day 0
        {kDay0 - 0.5, -1},
        {kLastDayValue + 0.99, 876581},
        {kLastDayValue + 1.0, -1},
        {std::nan(""), -1},
        {kInfinity, -1},
        {-kInfinity, -1},
        {-1.0e300, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeToDayNumber(c.value), c.day) << std::fixed << c.value;
    }
}

// The value is rounded to the millisecond first and only then truncated to seconds. So
// 10:00:00.999 gives 36000, while 10:59:59.9996 gives 39600. A rounding to midnight gives 0, and
// -0.25 gives 64800, which is 18:00 of the day before.
TEST(DateTimeToDaySeconds, DropsTheMillisecondsAfterRounding) {
    struct Case {
        const char* what;
        double value;
        DaySeconds seconds;
    };
    const Case cases[] = {
        {"midnight", kJan1st2000, 0},
        {"noon", kJan1st2000 + 0.5, 43200},
        {"milliseconds dropped", At(kJan1st2000, 10, 0, 0.999), 36000},
        {"rounded to the next second", At(kJan1st2000, 10, 59, 59.9996), 39600},
        {"last second", At(kJan1st2000, 23, 59, 59.9994), 86399},
        {"rounded to midnight", At(kJan1st2000, 23, 59, 59.9996), 0},
        {"before 1899", -0.25, 64800},
        {"NaN", std::nan(""), -1},
        {"infinity", kInfinity, -1},
        {"minus infinity", -kInfinity, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeToDaySeconds(c.value), c.seconds) << c.what;
    }
}

// kNoDay gives the same 0.0 as day 109571, so the result alone cannot tell the two apart.
TEST(DayNumberToDateTime, IsMidnightOfTheDayAndZeroForNoDay) {
    EXPECT_EQ(DayNumberToDateTime(kNoDay), 0.0);
    EXPECT_EQ(DayNumberToDateTime(109571), 0.0);
    EXPECT_EQ(DayNumberToDateTime(0), kDay0);
    EXPECT_EQ(DayNumberToDateTime(146097), kJan1st2000);
    EXPECT_EQ(DayNumberToDateTime(876581), kLastDayValue);
    // No integer overflow at the low end of the 32-bit range.
    EXPECT_EQ(DayNumberToDateTime(std::numeric_limits<DayNumber>::min()), -2147483648.0 - 109571.0);
}

// 43200 and 21600 give exact binary fractions. The last second is compared against the same
// division, so an exact equality holds.
TEST(DaySecondsToDateTime, IsTheFractionOfADayAndZeroForNoTime) {
    EXPECT_EQ(DaySecondsToDateTime(kNoTime), 0.0);
    EXPECT_EQ(DaySecondsToDateTime(0), 0.0);
    EXPECT_EQ(DaySecondsToDateTime(43200), 0.5);
    EXPECT_EQ(DaySecondsToDateTime(21600), 0.25);
    EXPECT_EQ(DaySecondsToDateTime(86399), 86399.0 / 86400.0);
}

// The two no-value markers add up to 0.0. Day 0 with 21600 seconds gives kDay0 + 0.25.
TEST(DayStampToDateTime, AddsTheTwoConversions) {
    EXPECT_EQ(DayStampToDateTime({146097, 43200}), kJan1st2000 + 0.5);
    EXPECT_EQ(DayStampToDateTime({kNoDay, kNoTime}), 0.0);
    EXPECT_EQ(DayStampToDateTime({0, 21600}), kDay0 + 0.25);
}

// Day and seconds joined into a TDateTime read back unchanged for every day
// from 1600 to 3999, before 1899 (negative values) as well as after.
TEST(DateTimeRoundTrip, EveryDayReadsBackItsDayAndSeconds) {
    // These cover the first and last seconds of the day, the minute and hour edges, and both sides
    // of noon.
    const DaySeconds fixedSeconds[] = {0, 1, 59, 3599, 43199, 43200, 86340, 86399};
    // The day loop stops at the first day that ends with five or more failures, so a systematic
    // error does not flood the output.
    int failures = 0;
    for (DayNumber day = 0; day <= kLastDay && failures < 5; ++day) {
        // The 64-bit multiply is needed: 876581 * 7919 is about 6.94e9, past the 32-bit range. For
        // example, day 11 gives 87109 % 86400 = 709.
        const DaySeconds varying = static_cast<DaySeconds>((day * 7919LL) % 86400);
        for (const DaySeconds seconds : fixedSeconds) {
            // The sum of the two single conversions is checked here, and DayStampToDateTime is
            // checked separately below.
            const TDateTime value = DayNumberToDateTime(day) + DaySecondsToDateTime(seconds);
            if (DateTimeToDayNumber(value) != day || DateTimeToDaySeconds(value) != seconds) {
                ADD_FAILURE() << "day " << day << " seconds " << seconds;
                ++failures;
            }
        }
        const TDateTime value = DayStampToDateTime({day, varying});
        if (DateTimeToDayNumber(value) != day || DateTimeToDaySeconds(value) != varying) {
            ADD_FAILURE() << "day " << day << " seconds " << varying;
            ++failures;
        }
    }
}

}  // namespace
}  // namespace datetime
