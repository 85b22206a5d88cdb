// Moonrise and moonset, and the rise/set computation for given samples.
#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "astro/moon_position.h"
#include "datetime/calendar.h"
#include "interpolated_moon.h"

namespace astro {
namespace {

constexpr double kDefaultLongitude = -116.6611;
constexpr double kDefaultLatitude = 33.3936;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using astro_test::AboveStandardAltitude;
using astro_test::Altitude;
using astro_test::CosD;
using astro_test::FirstCrossingSecond;
using astro_test::MoonSamples;
using astro_test::SamplesAround;
using astro_test::SinD;

bool IsDaySeconds(std::int32_t value) {
    return value >= 0 && value <= 86399;
}

// A field that the scan of the day filled: the first crossing of h0 of its
// kind by the interpolated altitude, to the second, or -5 when the day has
// none.
void ExpectScannedField(std::int32_t field, const MoonSamples& body, double longitude,
                        double latitude, bool rising) {
    SCOPED_TRACE(rising ? "rise" : "set");
    if (const std::optional<int> crossing =
            FirstCrossingSecond(body, longitude, latitude, rising)) {
        EXPECT_NEAR(field, *crossing, 1);
    } else {
        EXPECT_EQ(field, kNoEventOnDay);
    }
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
// its declination falls from -22.45 to -27.45 over the three days, so the
// declination at 0h promises a rise and a set, but the interpolated body
// culminates below h0. The rise refinement divides by a near-zero sin H and
// runs days away; the scan of the day finds no crossing of either kind.
TEST(RiseSetCore, RunawayRefinementIsReplacedByTheScan) {
    const DayNumber day = 155000;
    const double lon = LongitudeForTransit(day, 100.0, 0.65);
    const MoonSamples body{
        {100, -22.45}, {100, -24.95}, {100, -27.45}, 0.0, GreenwichSiderealTime(DayStamp{day, 0})};
    ASSERT_FALSE(FirstCrossingSecond(body, lon, 65.0, true));
    ASSERT_FALSE(FirstCrossingSecond(body, lon, 65.0, false));
    const RiseSetTimes t = RiseSetCore(day, body.before, body.on, body.after, lon, 65.0, 0.0);
    EXPECT_EQ(t, (RiseSetTimes{kNoEventOnDay, kNoEventOnDay}));
}

// A body that only reaches h0 late in the day: the declination at 0h says
// it stays below all day (-2), but by the evening it has climbed far enough
// to rise, and the scan reports that rise; there is no set on the day.
TEST(RiseSetCore, DeclinationAtZeroHoursDoesNotDecideTheWholeDay) {
    const DayNumber day = 155000;
    const double lon = LongitudeForTransit(day, 100.0, 0.9);
    const MoonSamples body{
        {100, -30.0}, {100, -27.0}, {100, -21.0}, 0.0, GreenwichSiderealTime(DayStamp{day, 0})};
    const double cosH0 = -SinD(65.0) * SinD(body.on.Dec) / (CosD(65.0) * CosD(body.on.Dec));
    ASSERT_GE(cosH0, 1.0);  // below all day, judged at 0h
    ASSERT_TRUE(FirstCrossingSecond(body, lon, 65.0, true));
    const RiseSetTimes t = RiseSetCore(day, body.before, body.on, body.after, lon, 65.0, 0.0);
    EXPECT_TRUE(IsDaySeconds(t.Rise)) << t.Rise;
    ExpectScannedField(t.Rise, body, lon, 65.0, true);
    ExpectScannedField(t.Set, body, lon, 65.0, false);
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

// ---------------------------------------------------------------------------
// Checks against the Moon's own motion.

struct Place {
    const char* name;
    double longitude;
    double latitude;
};

// How far a reported time misses h0, in units of what the refinement
// tolerates there (0.0005 day plus the truncated second, times the rate at
// which the altitude changes).
double MissAtReportedTime(DayNumber day, const Place& place, std::int32_t secs) {
    const MoonSamples s = SamplesAround(day);
    const double n = secs / 86400.0;
    const double ra = astro_test::Interpolated(s.before.RA, s.on.RA, s.after.RA, n);
    const double dec = astro_test::Interpolated(s.before.Dec, s.on.Dec, s.after.Dec, n);
    const double lst = s.theta0 + 360.985647 * n + place.longitude;
    const double ratePerDay = 360.0 * CosD(dec) * CosD(place.latitude) * std::abs(SinD(lst - ra));
    const double allowed = ratePerDay * (0.0005 + 1.0 / 86400.0);
    return std::abs(AboveStandardAltitude(s, place.longitude, place.latitude, n)) / allowed;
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

// The crossings of one kind inside the UT day, as seconds after 0h.
std::vector<double> EventsInDay(const std::vector<Crossing>& crossings, DayNumber day,
                                bool rising) {
    std::vector<double> found;
    for (const Crossing& c : crossings) {
        const double fraction = c.at - day;
        if (c.rising == rising && fraction >= 0.0 && fraction < 1.0) {
            found.push_back(fraction * 86400.0);
        }
    }
    return found;
}

// A field against the Moon's stepwise true altitude: a time lies within
// `seconds` (two minutes unless said) of the day's first crossing of its
// kind, and a code (-5, or -2 and -3 for the whole day) stands for a day
// whose Moon has no such crossing.
void ExpectAgreesWithTheMoon(std::int32_t field, DayNumber day, const Place& place, bool rising,
                             double seconds = 120.0) {
    SCOPED_TRACE(rising ? "rise" : "set");
    const std::vector<double> events =
        EventsInDay(Crossings(day - 0.05, day + 1.05, place), day, rising);
    if (field < 0) {
        EXPECT_TRUE(field == kNoEventOnDay || field == kNeverRises || field == kCircumpolar)
            << field;
        EXPECT_TRUE(events.empty()) << field << " but the Moon crosses at " << events.front();
        return;
    }
    ASSERT_TRUE(IsDaySeconds(field)) << field;
    ASSERT_FALSE(events.empty()) << field;
    EXPECT_NEAR(field, events.front(), seconds);
}

const Place kPlaces[] = {
    {"default place", kDefaultLongitude, kDefaultLatitude},
    {"51.5 N 0.1 W", -0.1, 51.5},
    {"33.9 S 18.4 E", 18.4, -33.9},
    {"0.2 S 78.5 W", -78.5, -0.2},
    {"60 N 25 E", 25.0, 60.0},
};

// Rise and set agree within two minutes with the crossings found by stepping
// the Moon's true altitude (or are -5 where the day has none), and at each
// reported time the interpolated Moon stands at h0 within the refinement's
// tolerance.
TEST(MoonriseMoonset, AgreesWithTheMoonsStepwiseAltitude) {
    for (const Place& place : kPlaces) {
        for (DayNumber day = 154900; day < 155250; day += 23) {
            SCOPED_TRACE(testing::Message() << place.name << ", day " << day);
            const RiseSetTimes t = MoonriseMoonset(day, place.longitude, place.latitude);
            for (const auto& [field, rising] : {std::pair{t.Rise, true}, std::pair{t.Set, false}}) {
                ExpectAgreesWithTheMoon(field, day, place, rising);
                if (IsDaySeconds(field)) {
                    EXPECT_LT(MissAtReportedTime(day, place, field), 1.0);
                }
            }
        }
    }
}

// Once a lunation the Moon rises (or sets) late on one UT day and next early
// on the day after the next: the day between has none and says so with -5,
// never with a neighbouring day's time. The neighbours keep their events.
TEST(MoonriseMoonset, DayWithoutTheEventGivesMinusFive) {
    struct Case {
        const char* name;
        DayNumber day;
        Place place;
        RiseSetTimes expected;  // a time is checked against the Moon, -5 exactly
    };
    const Place berlin{"13.4 E 52.5 N", 13.4, 52.5};
    const Case cases[] = {
        // Rises at 23:25 UT on 1 December 2026 and next at 00:44 UT on 3 December.
        {"no moonrise on 2 December 2026 in Berlin",
         datetime::DMYToDayNumber(2, 12, 2026),
         berlin,
         {kNoEventOnDay, 0}},
        {"no moonrise on 6 November 2022 at the default place",
         154442,
         kPlaces[0],
         {kNoEventOnDay, 0}},
        {"neither on 8 April 2004 at 70 S",
         147656,
         {"70 S", kDefaultLongitude, -70.0},
         {kNoEventOnDay, kNoEventOnDay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RiseSetTimes t = MoonriseMoonset(c.day, c.place.longitude, c.place.latitude);
        for (const auto& [field, expected, rising] : {std::tuple{t.Rise, c.expected.Rise, true},
                                                      std::tuple{t.Set, c.expected.Set, false}}) {
            if (expected == kNoEventOnDay) {
                EXPECT_EQ(field, kNoEventOnDay) << (rising ? "rise" : "set");
            }
            ExpectAgreesWithTheMoon(field, c.day, c.place, rising);
        }
        for (const DayNumber neighbour : {c.day - 1, c.day + 1}) {
            const RiseSetTimes n = MoonriseMoonset(neighbour, c.place.longitude, c.place.latitude);
            ExpectAgreesWithTheMoon(n.Rise, neighbour, c.place, true);
            ExpectAgreesWithTheMoon(n.Set, neighbour, c.place, false);
        }
    }
    const DayNumber december2 = datetime::DMYToDayNumber(2, 12, 2026);
    const RiseSetTimes before = MoonriseMoonset(december2 - 1, berlin.longitude, berlin.latitude);
    const RiseSetTimes after = MoonriseMoonset(december2 + 1, berlin.longitude, berlin.latitude);
    EXPECT_EQ(before.Rise / 60, 23 * 60 + 25);
    EXPECT_EQ(after.Rise / 60, 44);
}

// Where the book's refinement wanders, beyond 62 degrees: it stops inside the
// day but where the interpolated Moon stands degrees away from h0, so the day
// is scanned. 1 July 2024 at 13.4 E 70 N: the rise refinement stops at
// m = 0.685 with the Moon 4.3 deg off h0 and the set refinement 0.2 deg off;
// 12 December 2022 at 65 N: the rise refinement runs days away. On 1 July the
// Moon skims the horizon (it sets and rises again 26 minutes later), where
// the altitude changes so slowly that the interpolation between daily
// positions puts both events about six minutes from the Moon's own.
TEST(MoonriseMoonset, WanderingRefinementIsReplacedByTheScan) {
    struct Case {
        const char* name;
        DayNumber day;
        Place place;
    };
    const Case cases[] = {
        {"1 July 2024, 70 N", datetime::DMYToDayNumber(1, 7, 2024), {"70 N", 13.4, 70.0}},
        {"12 December 2022, 65 N", 154478, {"65 N", kDefaultLongitude, 65.0}},
        {"22 December 2022, 65 N", 154488, {"65 N", kDefaultLongitude, 65.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RiseSetTimes t = MoonriseMoonset(c.day, c.place.longitude, c.place.latitude);
        const MoonSamples moon = SamplesAround(c.day);
        ExpectScannedField(t.Rise, moon, c.place.longitude, c.place.latitude, true);
        ExpectAgreesWithTheMoon(t.Rise, c.day, c.place, true, 420.0);
        ExpectAgreesWithTheMoon(t.Set, c.day, c.place, false, 420.0);
    }
    // The first case has both events, found to the second.
    const RiseSetTimes july1 = MoonriseMoonset(cases[0].day, 13.4, 70.0);
    EXPECT_EQ(july1, (RiseSetTimes{70024, 68469}));
}

// The declination at 0h alone says "below the horizon all day" or "above the
// horizon all day", but the Moon's own motion during the day brings a rise or
// a set: the scan finds it, and the day's other event is -5.
TEST(MoonriseMoonset, AllDayVerdictAtZeroHoursIsCheckedByTheScan) {
    struct Case {
        const char* name;
        DayNumber day;
        Place place;
        bool staysBelowAtZeroHours;
    };
    const Case cases[] = {
        {"24 June 2024, 65 N: said below, rises",
         datetime::DMYToDayNumber(24, 6, 2024),
         {"65 N", 13.4, 65.0},
         true},
        {"7 July 2024, 65 N: said above, sets",
         datetime::DMYToDayNumber(7, 7, 2024),
         {"65 N", 13.4, 65.0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoonSamples moon = SamplesAround(c.day);
        const double cosH0 = (SinD(moon.h0) - SinD(c.place.latitude) * SinD(moon.on.Dec)) /
                             (CosD(c.place.latitude) * CosD(moon.on.Dec));
        EXPECT_GE(c.staysBelowAtZeroHours ? cosH0 : -cosH0, 1.0);
        const RiseSetTimes t = MoonriseMoonset(c.day, c.place.longitude, c.place.latitude);
        const std::int32_t found = c.staysBelowAtZeroHours ? t.Rise : t.Set;
        const std::int32_t other = c.staysBelowAtZeroHours ? t.Set : t.Rise;
        EXPECT_TRUE(IsDaySeconds(found)) << found;
        EXPECT_EQ(other, kNoEventOnDay);
        ExpectScannedField(t.Rise, moon, c.place.longitude, c.place.latitude, true);
        ExpectScannedField(t.Set, moon, c.place.longitude, c.place.latitude, false);
        ExpectAgreesWithTheMoon(t.Rise, c.day, c.place, true);
        ExpectAgreesWithTheMoon(t.Set, c.day, c.place, false);
    }
}

}  // namespace
}  // namespace astro
