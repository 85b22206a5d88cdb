// Moonrise and moonset, and the rise/set computation for given samples.
#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "astro/moon_position.h"
#include "datetime/calendar.h"

namespace astro {
namespace {

constexpr double kDefaultLongitude = -116.6611;
constexpr double kDefaultLatitude = 33.3936;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsDaySeconds(std::int32_t value) {
    return value >= 0 && value <= 86399;
}

double SinD(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
double CosD(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

// Altitude in degrees of a body at right ascension ra and declination dec
// (degrees) for local sidereal time lst, worked out with the plain library
// functions.
double Altitude(double ra, double dec, double lst, double latitude) {
    const double hourAngle = lst - ra;
    return std::asin(SinD(latitude) * SinD(dec) + CosD(latitude) * CosD(dec) * CosD(hourAngle)) /
           kRadiansPerDegree;
}

// ---------------------------------------------------------------------------
// Synthetic bodies: samples chosen so that the answer follows in closed form.

// Longitude that puts the meridian transit of a body at right ascension ra at
// the day fraction m0 by the first approximation: m0 = (ra - lon - theta0) / 360.
double LongitudeForTransit(DayNumber day, double ra, double m0) {
    const double lon = ra - GreenwichSiderealTime(DayStamp{day, 0}) - 360.0 * m0;
    return std::remainder(lon, 360.0);
}

TEST(UnwrapRightAscensions, MakesTheSamplesIncrease) {
    struct Case {
        double in[3];
        double out[3];
    };
    const Case cases[] = {
        {{350, 3, 16}, {350, 363, 376}},
        {{355, 359, 2}, {355, 359, 362}},
        {{10, 20, 30}, {10, 20, 30}},
        {{359.9, 0.1, 12}, {359.9, 360.1, 372}},
    };
    for (const Case& c : cases) {
        EquatorialSample a{c.in[0], 5.0};
        EquatorialSample b{c.in[1], 6.0};
        EquatorialSample d{c.in[2], 7.0};
        UnwrapRightAscensions(a, b, d);
        EXPECT_EQ(a.RA, c.out[0]);
        EXPECT_EQ(b.RA, c.out[1]);
        EXPECT_EQ(d.RA, c.out[2]);
        EXPECT_EQ(a.Dec, 5.0);
        EXPECT_EQ(b.Dec, 6.0);
        EXPECT_EQ(d.Dec, 7.0);
    }
}

// A body on the celestial equator seen from the equator with h0 = 0 rises
// at hour angle -90 and sets at +90. Moving uniformly by v degrees a day, it
// reaches hour angle H at m = (H - H(0)) / (360.985647 - v). The transit is
// put at m0 = 0.5 so that H(0) = -180.
TEST(RiseSetCore, UniformMotionThroughZeroHoursRightAscension) {
    const DayNumber day = 155000;
    EquatorialSample before{350, 0};
    EquatorialSample on{3, 0};
    EquatorialSample after{16, 0};
    UnwrapRightAscensions(before, on, after);
    const double lon = LongitudeForTransit(day, 363.0, 0.5);
    const RiseSetTimes t = RiseSetCore(day, before, on, after, lon, 0.0, 0.0);
    // Each correction assumes the sky turns 360 degrees a day past the body,
    // so it leaves 13/348 of the error; after the last one (below 0.0005
    // day) at most about 1.6 s remain.
    const double rate = 360.985647 - 13.0;
    EXPECT_NEAR(t.Rise, 90.0 / rate * 86400.0, 2.0);
    EXPECT_NEAR(t.Set, 270.0 / rate * 86400.0, 2.0);

    // Without unwrapping the samples describe a body that swings through
    // hundreds of degrees a day, and the times are not these.
    const RiseSetTimes raw =
        RiseSetCore(day, {350, 0}, {3, 0}, {16, 0}, LongitudeForTransit(day, 3.0, 0.5), 0.0, 0.0);
    EXPECT_GT(std::abs(raw.Rise - t.Rise), 600);
}

// A fixed body (the same sample three times) on the equator, seen from the
// equator with h0 = 0, rises when its hour angle is -90 and sets when it is
// +90, once every sidereal day. The longitude puts a rise at the chosen day
// fraction; the set of the day follows half a sidereal day later (or half a
// sidereal day earlier, when that one falls inside the day).
TEST(RiseSetCore, FixedBodyRisesAndSetsAtTheChosenTimes) {
    struct Case {
        const char* name;
        double riseFraction;
        std::int32_t rise;
        double setFraction;
    };
    const double siderealDay = 360.0 / 360.985647;  // days
    const Case cases[] = {
        {"morning rise", 0.3, 25920, 0.3 + siderealDay / 2},
        // 3599.9 s: the seconds are truncated, not rounded.
        {"rise worth 3599.9 s", 3599.9 / 86400.0, 3599, 3599.9 / 86400.0 + siderealDay / 2},
        {"evening rise after the set", 0.8, 69120, 0.8 - siderealDay / 2},
    };
    const DayNumber day = 146097;
    const double ra = 120.0;
    const double theta0 = GreenwichSiderealTime(DayStamp{day, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hour angle theta0 + 360.985647 m + lon - ra = -90 at the rise.
        const double lon = std::remainder(ra - theta0 - 90.0 - 360.985647 * c.riseFraction, 360.0);
        const EquatorialSample s{ra, 0.0};
        const RiseSetTimes t = RiseSetCore(day, s, s, s, lon, 0.0, 0.0);
        EXPECT_EQ(t.Rise, c.rise);
        EXPECT_NEAR(t.Set, c.setFraction * 86400.0, 1.0);
    }
}

// Book example (Meeus, chapter 15): Venus at Boston (42.3333 N, 71.0833 W) on
// 20 March 1988 rises at 12h25m UT and sets at 2h55m UT.
TEST(RiseSetCore, VenusAtBoston) {
    const DayNumber day = datetime::DMYToDayNumber(20, 3, 1988);
    const RiseSetTimes t = RiseSetCore(day, {40.68021, 18.04761}, {41.73129, 18.44092},
                                       {42.78204, 18.82742}, -71.0833, 42.3333, -0.5667);
    EXPECT_NEAR(t.Rise, 12 * 3600 + 25 * 60, 60);
    EXPECT_NEAR(t.Set, 2 * 3600 + 55 * 60, 60);
}

TEST(RiseSetCore, AlwaysBelowOrAboveTheStandardAltitude) {
    struct Case {
        double dec;
        double latitude;
        std::int32_t code;
    };
    const Case cases[] = {
        {28, 70, kCircumpolar},   {-28, 70, kNeverRises}, {28, -70, kNeverRises},
        {-28, -70, kCircumpolar}, {10, 89, kCircumpolar}, {-10, 89, kNeverRises},
    };
    for (const Case& c : cases) {
        const EquatorialSample s{100.0, c.dec};
        const RiseSetTimes t = RiseSetCore(155000, s, s, s, 0.0, c.latitude, 0.0);
        EXPECT_EQ(t, (RiseSetTimes{c.code, c.code})) << c.dec << " " << c.latitude;
    }
}

// Non-finite input never reaches an integer conversion: -2 in both fields.
TEST(RiseSetCore, NonFiniteInputGivesNoTimes) {
    const RiseSetTimes none{kNeverRises, kNeverRises};
    const double inf = std::numeric_limits<double>::infinity();
    const EquatorialSample s{100.0, 10.0};
    EXPECT_EQ(RiseSetCore(155000, s, s, s, kNaN, 40.0, 0.0), none);
    EXPECT_EQ(RiseSetCore(155000, s, s, s, 0.0, kNaN, 0.0), none);
    EXPECT_EQ(RiseSetCore(155000, s, s, s, inf, 40.0, 0.0), none);
    EXPECT_EQ(RiseSetCore(155000, s, s, s, 0.0, -inf, 0.0), none);
    EXPECT_EQ(RiseSetCore(155000, s, s, s, 0.0, 40.0, kNaN), none);
    EXPECT_EQ(RiseSetCore(155000, {kNaN, 10.0}, s, s, 0.0, 40.0, 0.0), none);
    EXPECT_EQ(RiseSetCore(155000, s, s, {100.0, kNaN}, 0.0, 40.0, 0.0), none);
}

// Without a sidereal time for the day there is nothing to compute.
TEST(RiseSetCore, DayWithoutSiderealTime) {
    const RiseSetTimes out{kDayOutOfRange, kDayOutOfRange};
    const EquatorialSample s{100.0, 10.0};
    EXPECT_EQ(RiseSetCore(-1, s, s, s, 0.0, 40.0, 0.0), out);
    EXPECT_EQ(RiseSetCore(876582, s, s, s, 0.0, 40.0, 0.0), out);
}

// A body that barely reaches h0 on the middle day and sinks fast: at 65 N
// its declination falls from -22.45 to -27.45 over the three days, so its
// culmination drops through the horizon. The set is found; the rise
// refinement divides by a near-zero sin H and ends many days away, which
// is no event of this day.
TEST(RiseSetCore, RunawayRefinementGivesNoTimeInThatFieldOnly) {
    const DayNumber day = 155000;
    const double lon = LongitudeForTransit(day, 100.0, 0.65);
    const RiseSetTimes t =
        RiseSetCore(day, {100, -22.45}, {100, -24.95}, {100, -27.45}, lon, 65.0, 0.0);
    EXPECT_EQ(t.Rise, kNeverRises);
    EXPECT_TRUE(IsDaySeconds(t.Set)) << t.Set;
}

// ---------------------------------------------------------------------------
// The Moon.

TEST(MoonriseMoonset, DaysWithoutBothNeighboursAreOutOfRange) {
    const RiseSetTimes out{kDayOutOfRange, kDayOutOfRange};
    for (const DayNumber day : {0, 876581, -1, 876582, INT_MIN, INT_MAX}) {
        EXPECT_EQ(MoonriseMoonset(day, kDefaultLongitude, kDefaultLatitude), out) << day;
    }
    for (const DayNumber day : {1, 876580}) {
        const RiseSetTimes t = MoonriseMoonset(day, kDefaultLongitude, kDefaultLatitude);
        EXPECT_TRUE(IsDaySeconds(t.Rise)) << day << " " << t.Rise;
        EXPECT_TRUE(IsDaySeconds(t.Set)) << day << " " << t.Set;
    }
}

TEST(MoonriseMoonset, HighLatitudeCodes) {
    struct Case {
        DayNumber day;  // the Moon's declination at 0h UT
        double latitude;
        std::int32_t code;
    };
    const Case cases[] = {
        {155376, 70.0, kCircumpolar},  // 28 May 2025, about +28
        {155419, 70.0, kNeverRises},   // 10 July 2025, about -28
        {155376, -70.0, kNeverRises},  // the same days seen from 70 S
        {155419, -70.0, kCircumpolar},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoonriseMoonset(c.day, kDefaultLongitude, c.latitude),
                  (RiseSetTimes{c.code, c.code}))
            << c.day << " " << c.latitude;
    }
}

TEST(MoonriseMoonset, NonFinitePlaceGivesNoTimes) {
    const RiseSetTimes none{kNeverRises, kNeverRises};
    EXPECT_EQ(MoonriseMoonset(155000, kNaN, kDefaultLatitude), none);
    EXPECT_EQ(MoonriseMoonset(155000, kDefaultLongitude, kNaN), none);
}

// 12 and 22 December 2022 at 65 N: the Moon barely reaches its standard
// altitude and one refinement ends days away; that field alone holds -2.
TEST(MoonriseMoonset, GrazingDaysAt65North) {
    const RiseSetTimes first = MoonriseMoonset(154478, kDefaultLongitude, 65.0);
    EXPECT_EQ(first.Rise, kNeverRises);
    EXPECT_TRUE(IsDaySeconds(first.Set)) << first.Set;
    const RiseSetTimes second = MoonriseMoonset(154488, kDefaultLongitude, 65.0);
    EXPECT_TRUE(IsDaySeconds(second.Rise)) << second.Rise;
    EXPECT_EQ(second.Set, kNeverRises);
}

// ---------------------------------------------------------------------------
// Checks against the Moon's own motion.

struct Place {
    const char* name;
    double longitude;
    double latitude;
};

// The three samples MoonriseMoonset works from, and its standard altitude.
struct MoonSamples {
    EquatorialSample before;
    EquatorialSample on;
    EquatorialSample after;
    double h0;
};

MoonSamples SamplesAround(DayNumber day) {
    SkyPosition p[3];
    for (int i = 0; i < 3; ++i) {
        MoonPosition(DayStamp{day - 1 + i, 0}, p[i]);
    }
    MoonSamples s{{p[0].RA, p[0].Dec},
                  {p[1].RA, p[1].Dec},
                  {p[2].RA, p[2].Dec},
                  0.7275 * p[1].Parallax - 0.5667};
    UnwrapRightAscensions(s.before, s.on, s.after);
    return s;
}

double Interpolated(double y1, double y2, double y3, double n) {
    return y2 + n / 2.0 * ((y2 - y1) + (y3 - y2) + n * ((y3 - y2) - (y2 - y1)));
}

// How far a reported time misses h0, in units of what the refinement
// tolerates there (0.0005 day plus the truncated second, times the rate at
// which the altitude changes). The event may be that of a neighbouring day
// read into this one, so the day fraction is tried one day either side.
double MissAtReportedTime(DayNumber day, const Place& place, std::int32_t secs) {
    const MoonSamples s = SamplesAround(day);
    const double theta0 = GreenwichSiderealTime(DayStamp{day, 0});
    double best = std::numeric_limits<double>::infinity();
    for (const int shift : {-1, 0, 1}) {
        const double n = secs / 86400.0 + shift;
        const double ra = Interpolated(s.before.RA, s.on.RA, s.after.RA, n);
        const double dec = Interpolated(s.before.Dec, s.on.Dec, s.after.Dec, n);
        const double lst = theta0 + 360.985647 * n + place.longitude;
        const double h = Altitude(ra, dec, lst, place.latitude);
        const double ratePerDay =
            360.0 * CosD(dec) * CosD(place.latitude) * std::abs(SinD(lst - ra));
        const double allowed = ratePerDay * (0.0005 + 1.0 / 86400.0);
        best = std::min(best, std::abs(h - s.h0) / allowed);
    }
    return best;
}

// The Moon's altitude above its standard altitude at an instant, from its
// actual position and parallax at that instant, in degrees.
double MoonAboveStandardAltitude(double dayAndFraction, const Place& place) {
    const auto day = static_cast<DayNumber>(std::floor(dayAndFraction));
    const auto secs = static_cast<DaySeconds>((dayAndFraction - day) * 86400.0);
    const DayStamp stamp{day, std::min(secs, 86399)};
    SkyPosition p;
    MoonPosition(stamp, p);
    const double lst = GreenwichSiderealTime(stamp) + place.longitude;
    return Altitude(p.RA, p.Dec, lst, place.latitude) - (0.7275 * p.Parallax - 0.5667);
}

struct Crossing {
    double at;  // day number and fraction
    bool rising;
};

// Every crossing of the standard altitude between two instants, found by
// stepping a quarter of an hour and halving down to a second.
std::vector<Crossing> Crossings(double from, double to, const Place& place) {
    constexpr double kStep = 900.0 / 86400.0;
    std::vector<Crossing> result;
    double t0 = from;
    double f0 = MoonAboveStandardAltitude(t0, place);
    for (double t1 = from + kStep; t1 <= to; t1 += kStep) {
        const double f1 = MoonAboveStandardAltitude(t1, place);
        if ((f0 < 0.0) != (f1 < 0.0)) {
            double lo = t0;
            double hi = t1;
            while (hi - lo > 1.0 / 86400.0) {
                const double mid = (lo + hi) / 2.0;
                if ((MoonAboveStandardAltitude(mid, place) < 0.0) == (f0 < 0.0)) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            result.push_back({(lo + hi) / 2.0, f1 >= 0.0});
        }
        t0 = t1;
        f0 = f1;
    }
    return result;
}

// The crossing of one kind that lies well inside the day, if there is
// exactly one.
std::optional<double> EventInsideDay(const std::vector<Crossing>& crossings, DayNumber day,
                                     bool rising) {
    std::optional<double> found;
    int count = 0;
    for (const Crossing& c : crossings) {
        const double fraction = c.at - day;
        if (c.rising == rising && fraction > 2.0 / 24.0 && fraction < 22.0 / 24.0) {
            found = fraction * 86400.0;
            ++count;
        }
    }
    return count == 1 ? found : std::nullopt;
}

const Place kPlaces[] = {
    {"default place", kDefaultLongitude, kDefaultLatitude},
    {"51.5 N 0.1 W", -0.1, 51.5},
    {"33.9 S 18.4 E", 18.4, -33.9},
    {"0.2 S 78.5 W", -78.5, -0.2},
    {"60 N 25 E", 25.0, 60.0},
};

// Rise and set agree within two minutes with the crossings found by stepping
// the Moon's true altitude, and at each reported time the interpolated Moon
// stands at h0 within the refinement's tolerance.
TEST(MoonriseMoonset, AgreesWithTheMoonsStepwiseAltitude) {
    for (const Place& place : kPlaces) {
        for (DayNumber day = 154900; day < 155250; day += 23) {
            SCOPED_TRACE(testing::Message() << place.name << ", day " << day);
            const RiseSetTimes t = MoonriseMoonset(day, place.longitude, place.latitude);
            ASSERT_TRUE(IsDaySeconds(t.Rise)) << t.Rise;
            ASSERT_TRUE(IsDaySeconds(t.Set)) << t.Set;
            EXPECT_LT(MissAtReportedTime(day, place, t.Rise), 1.0);
            EXPECT_LT(MissAtReportedTime(day, place, t.Set), 1.0);

            const std::vector<Crossing> crossings = Crossings(day - 0.25, day + 1.25, place);
            if (const auto rise = EventInsideDay(crossings, day, true)) {
                EXPECT_NEAR(t.Rise, *rise, 120.0);
            }
            if (const auto set = EventInsideDay(crossings, day, false)) {
                EXPECT_NEAR(t.Set, *set, 120.0);
            }
        }
    }
}

// An event just before 0h UT is read as the late time of the day, one just
// after the next 0h as the early time: each is the neighbouring day's event
// at the same clock time.
TEST(MoonriseMoonset, EventOfANeighbouringDayReadIntoTheDay) {
    struct Case {
        const char* name;
        DayNumber day;
        Place place;
        bool rising;
        int neighbour;  // -1: the day before, +1: the day after
    };
    const Case cases[] = {
        {"rise shortly before 0h", 147656, {"70 S", kDefaultLongitude, -70.0}, true, -1},
        {"rise shortly after the next 0h", 154442, kPlaces[0], true, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RiseSetTimes t = MoonriseMoonset(c.day, c.place.longitude, c.place.latitude);
        const std::int32_t reported = c.rising ? t.Rise : t.Set;
        ASSERT_TRUE(IsDaySeconds(reported)) << reported;
        const double at = c.day + c.neighbour + reported / 86400.0;
        bool matched = false;
        for (const Crossing& x : Crossings(at - 0.02, at + 0.02, c.place)) {
            matched = matched || (x.rising == c.rising && std::abs(x.at - at) * 86400.0 < 120.0);
        }
        EXPECT_TRUE(matched) << "reported " << reported;
    }
}

}  // namespace
}  // namespace astro
