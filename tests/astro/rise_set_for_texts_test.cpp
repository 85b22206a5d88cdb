// The rise and set from the double path's positions: the rule run on
// enclosures settles only what no position within the bounds could change,
// and MoonriseMoonsetForTexts gives MoonriseMoonset's times, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "astro/moon_position_in_double.h"
#include "astro/rise_set.h"
#include "datetime/calendar.h"

namespace astro {
namespace {

// The same step as RiseSetCore takes: the longitude that puts the first
// approximation of a body's transit at day fraction m0.
double LongitudeForTransit(DayNumber day, double ra, double m0) {
    return std::remainder(ra - GreenwichSiderealTime(DayStamp{day, 0}) - 360.0 * m0, 360.0);
}

// Places from the equator to the poles; the high latitudes are where the
// rule most often scans.
constexpr double kPlaces[][2] = {
    {13.4, 52.5}, {-116.6611, 33.3936}, {159.08, -31.55}, {15.6, 78.2},   {166.7, -77.8},
    {0.0, 0.0},   {-53.0, 65.0},        {-157.4, 89.9},   {139.7, -66.5},
};

// Days over 1600-3999, about one in 4,000, each at every place.
TEST(MoonriseMoonsetForTexts, GivesMoonriseMoonsetsTimes) {
    for (DayNumber day = 1; day < datetime::kLastDay; day += 3989) {
        for (const auto& place : kPlaces) {
            EXPECT_EQ(MoonriseMoonsetForTexts(day, place[0], place[1]),
                      MoonriseMoonset(day, place[0], place[1]))
                << day << " " << place[0] << " " << place[1];
        }
    }
}

// Bounds too wide to settle anything send every day to MoonriseMoonset; days
// without both neighbours and places that are no numbers get its answers.
TEST(MoonriseMoonsetForTexts, FallsBackToMoonriseMoonset) {
    const double nan = std::nan("");
    struct Case {
        DayNumber Day;
        double Longitude;
        double Latitude;
    };
    const Case cases[] = {
        {155000, 13.4, 52.5}, {155017, 15.6, 78.2}, {0, 13.4, 52.5},
        {876581, 13.4, 52.5}, {155000, nan, 52.5},  {155000, 13.4, nan},
    };
    for (const Case& c : cases) {
        const RiseSetTimes exact = MoonriseMoonset(c.Day, c.Longitude, c.Latitude);
        EXPECT_EQ(MoonriseMoonsetForTexts(c.Day, c.Longitude, c.Latitude, 5.0, 1.0), exact)
            << c.Day;
        EXPECT_EQ(MoonriseMoonsetForTexts(c.Day, c.Longitude, c.Latitude), exact) << c.Day;
    }
}

// The double path's parallax keeps to its bound as its RA and Dec do.
TEST(MoonPositionWithoutPhaseInDouble, StaysWithinItsBounds) {
    for (DayNumber day = 0; day <= datetime::kLastDay; day += 4001) {
        SkyPosition exact;
        MoonPositionWithoutPhase(DayStamp{day, 0}, exact);
        SkyPosition fast;
        MoonPositionWithoutPhaseInDouble(DayStamp{day, 0}, fast);
        EXPECT_LE(std::fabs(fast.RA - exact.RA), kDoublePathAngleBound) << day;
        EXPECT_LE(std::fabs(fast.Dec - exact.Dec), kDoublePathAngleBound) << day;
        EXPECT_LE(std::fabs(fast.Parallax - exact.Parallax), kDoublePathParallaxBound) << day;
    }
}

constexpr double kBound = 1e-8;
constexpr DayNumber kDay = 155000;

// A body at fixed RA 120 on the equator, seen from the equator with h0 = 0,
// its first approximation of a rise at the day fraction m: the rule then
// needs one pass, and the rise's seconds are those of m.
std::optional<RiseSetTimes> FixedBodySettled(double longitude, double h0 = 0.0,
                                             double latitude = 0.0, double dec = 0.0) {
    const EquatorialSample s{120.0, dec};
    return SettledRiseSetCore(kDay, s, s, s, longitude, latitude, h0, kBound, kBound);
}

// Where a rise lies within the bounds of a whole second, the cut to whole
// seconds is not settled; a little away on either side it is, with the
// times RiseSetCore gives. The edge is found by halving the longitude.
TEST(SettledRiseSetCore, CutToWholeSecondsOnlyClearOfASecond) {
    const EquatorialSample s{120.0, 0.0};
    auto rise = [&](double longitude) {
        return RiseSetCore(kDay, s, s, s, longitude, 0.0, 0.0).Rise;
    };
    double west = LongitudeForTransit(kDay, 120.0, 0.55);
    double east = west + 0.01;  // the rise about 2.4 s earlier
    const int later = rise(west);
    ASSERT_NE(rise(east), later);
    for (int i = 0; i < 60; ++i) {
        const double middle = (west + east) / 2.0;
        (rise(middle) == later ? west : east) = middle;
    }
    EXPECT_FALSE(FixedBodySettled(west));
    EXPECT_FALSE(FixedBodySettled(east));
    for (const double longitude : {west - 1e-4, east + 1e-4}) {
        const std::optional<RiseSetTimes> settled = FixedBodySettled(longitude);
        ASSERT_TRUE(settled) << longitude;
        EXPECT_EQ(*settled, RiseSetCore(kDay, s, s, s, longitude, 0.0, 0.0));
    }
}

// The test of the declination at 0h: seen from 60 N, a body at declination
// -30 culminates exactly at h0 = 0 (cos H0 = 1), and one at +30 touches h0
// at its lower culmination (cos H0 = -1); a degree away, rising and
// setting, staying below or staying above are settled.
TEST(SettledRiseSetCore, DeclinationTestOnlyClearOfTheHorizon) {
    struct Case {
        double Dec;
        bool Settled;
    };
    const Case cases[] = {
        {-30.0, false}, {30.0, false}, {-31.0, true}, {-29.0, true}, {29.0, true}, {31.0, true},
    };
    const double longitude = LongitudeForTransit(kDay, 120.0, 0.5);
    for (const Case& c : cases) {
        const std::optional<RiseSetTimes> settled = FixedBodySettled(longitude, 0.0, 60.0, c.Dec);
        EXPECT_EQ(settled.has_value(), c.Settled) << c.Dec;
        if (settled) {
            const EquatorialSample s{120.0, c.Dec};
            EXPECT_EQ(*settled, RiseSetCore(kDay, s, s, s, longitude, 60.0, 0.0)) << c.Dec;
        }
    }
}

// A moving body whose events the refinement finds: settled with the double
// path's bounds, with RiseSetCore's times; with bounds as wide as the 0.1
// deg acceptance itself, nothing is.
TEST(SettledRiseSetCore, RefinedEventsSettleWithNarrowBoundsOnly) {
    const EquatorialSample before{100.0, -20.0};
    const EquatorialSample on{113.0, -15.0};
    const EquatorialSample after{126.0, -10.0};
    const double longitude = LongitudeForTransit(kDay, 113.0, 0.4);
    const RiseSetTimes exact = RiseSetCore(kDay, before, on, after, longitude, 52.0, 0.1);
    const std::optional<RiseSetTimes> settled =
        SettledRiseSetCore(kDay, before, on, after, longitude, 52.0, 0.1, kBound, kBound);
    ASSERT_TRUE(settled);
    EXPECT_EQ(*settled, exact);
    EXPECT_FALSE(SettledRiseSetCore(kDay, before, on, after, longitude, 52.0, 0.1, 0.2, 0.2));
}

// The scan: sign tests of samples far from h0 are settled, so a day whose
// altitude never crosses h0 keeps its verdict; the last halvings towards a
// crossing lie closer to h0 than any bound, so a scanned time is not.
TEST(SettledRiseSetCore, ScansSettleOnlyDaysWithoutACrossing) {
    // Below all day, judged at 0h and confirmed by the scan.
    const EquatorialSample low{100.0, -28.0};
    const std::optional<RiseSetTimes> never =
        SettledRiseSetCore(kDay, low, low, low, 0.0, 70.0, 0.0, kBound, kBound);
    ASSERT_TRUE(never);
    EXPECT_EQ(*never, (RiseSetTimes{kNeverRises, kNeverRises}));
    // Below at 0h by its declination, but rising late in the day: scanned.
    const double longitude = LongitudeForTransit(kDay, 100.0, 0.9);
    const EquatorialSample before{100.0, -30.0};
    const EquatorialSample on{100.0, -27.0};
    const EquatorialSample after{100.0, -21.0};
    ASSERT_GE(RiseSetCore(kDay, before, on, after, longitude, 65.0, 0.0).Rise, 0);
    EXPECT_FALSE(SettledRiseSetCore(kDay, before, on, after, longitude, 65.0, 0.0, kBound, kBound));
}

// What RiseSetCore would refuse is not settled here.
TEST(SettledRiseSetCore, RefusedInputIsNotSettled) {
    const EquatorialSample s{100.0, 10.0};
    const double nan = std::nan("");
    EXPECT_FALSE(SettledRiseSetCore(-1, s, s, s, 0.0, 40.0, 0.0, kBound, kBound));
    EXPECT_FALSE(SettledRiseSetCore(kDay, s, s, s, nan, 40.0, 0.0, kBound, kBound));
    EXPECT_FALSE(SettledRiseSetCore(kDay, {nan, 10.0}, s, s, 0.0, 40.0, 0.0, kBound, kBound));
    EXPECT_FALSE(SettledRiseSetCore(kDay, s, s, s, 0.0, 40.0, 0.0, nan, kBound));
}

}  // namespace
}  // namespace astro
