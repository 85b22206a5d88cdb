#include "astro/time_base.h"

#include <gtest/gtest.h>

#include <limits>

#include "printed_value.h"

namespace astro {
namespace {

using astro_test::MatchesPrinted;

struct StampValidity {
    DayStamp stamp;
    bool valid;
};

TEST(IsValidDayStamp, BoundsAreInclusive) {
    const StampValidity cases[] = {
        {{0, 0}, true},
        {{876581, 86399}, true},
        {{146097, 43200}, true},
        {{876582, 0}, false},
        {{-1, 0}, false},
        {{0, -1}, false},
        {{0, 86400}, false},
        {{-1, -1}, false},
        {{std::numeric_limits<DayNumber>::min(), 0}, false},
        {{0, std::numeric_limits<DaySeconds>::max()}, false},
    };
    for (const StampValidity& c : cases) {
        EXPECT_EQ(IsValidDayStamp(c.stamp), c.valid) << c.stamp.Day << ", " << c.stamp.Secs;
    }
}

TEST(JulianDayOfStamp, EpochsAreExact) {
    EXPECT_EQ(JulianDayOfStamp({0, 0}), 2305447.5);
    EXPECT_EQ(JulianDayOfStamp({146097, 43200}), 2451545.0);
    EXPECT_EQ(JulianDayOfStamp({141448, 0}), 2446895.5);
}

struct SiderealCase {
    DayStamp stamp;
    const char* degrees;
};

TEST(GreenwichSiderealTime, PublishedExamples) {
    const SiderealCase cases[] = {
        {{146097, 43200}, "280.46061837"},  // J2000.0, T = 0: the constant of eq. 12.4
        {{141448, 0}, "197.6931951"},       // Meeus example 12.a: 13h 10m 46.37s
        // Meeus example 12.b, 19h 21m 00s UT the same day (the book prints
        // 128.7378734); these digits need the Julian Day as a double before
        // the polynomial.
        {{141448, 69660}, "128.7378732"},
    };
    for (const SiderealCase& c : cases) {
        EXPECT_TRUE(MatchesPrinted(GreenwichSiderealTime(c.stamp), c.degrees))
            << c.stamp.Day << ", " << c.stamp.Secs;
    }
}

TEST(GreenwichSiderealTime, ZeroHourOf10April1987InTimeUnits) {
    // 13h 10m 46.37s, to the hundredth of a second of time.
    const double seconds = GreenwichSiderealTime({141448, 0}) / 15.0 * 3600.0;
    EXPECT_NEAR(seconds, 13 * 3600 + 10 * 60 + 46.37, 0.005);
}

TEST(GreenwichSiderealTime, InvalidStampGivesMinusOne) {
    for (const DayStamp stamp :
         {DayStamp{-1, 0}, DayStamp{876582, 0}, DayStamp{0, -1}, DayStamp{0, 86400}}) {
        EXPECT_EQ(GreenwichSiderealTime(stamp), -1.0) << stamp.Day << ", " << stamp.Secs;
    }
}

// Before 2000 the polynomial is negative and needs the added turn; far from
// 2000 the quadratic and cubic terms grow. The result stays in 0..360.
TEST(GreenwichSiderealTime, StaysInOneTurnOverTheWholeRange) {
    for (DayNumber day = 0; day <= 876581; day += 1013) {
        for (const DaySeconds secs : {0, 21601, 86399}) {
            const double theta = GreenwichSiderealTime({day, secs});
            ASSERT_GE(theta, 0.0) << day << ", " << secs;
            ASSERT_LE(theta, 360.0) << day << ", " << secs;
        }
    }
    EXPECT_GE(GreenwichSiderealTime({876581, 86399}), 0.0);
    EXPECT_LE(GreenwichSiderealTime({876581, 86399}), 360.0);
}

// One mean solar day is 360.98564736629 degrees of sidereal rotation, so the
// sidereal time at 0h gains about 0.9856 degrees a day.
TEST(GreenwichSiderealTime, GainsAboutOneDegreeADay) {
    const double gain = GreenwichSiderealTime({141449, 0}) - GreenwichSiderealTime({141448, 0});
    EXPECT_NEAR(gain, 0.98564736629, 1e-8);
}

}  // namespace
}  // namespace astro
