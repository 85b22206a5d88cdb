// Rise, transit and set against a brute-force scan of the Moon's precise
// altitude (computed directly at every instant, without the engine's
// interpolated path), at latitudes from the equator to 72 degrees.
#include "ephemeris/rise_transit_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ephemeris/geocentric_sky.h"
#include "ephemeris/moon_path.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {
namespace {

// One second expressed in days, the unit of the Julian Days used here.
constexpr double kSecond = 1.0 / 86400.0;

// A sign change in limb marks a rise or set, and hour_angle passing upward through zero marks a
// transit.
struct Direct {
    double limb;        // upper limb altitude + 34', degrees
    double hour_angle;  // topocentric, degrees -180..180
};

// The Moon at a place from the full series at that very instant.
Direct DirectAt(double jd_ut, const Place& place) {
    const ApparentMoon m = ApparentMoonAt(jd_ut);
    // Local apparent sidereal time in radians. The longitude is converted to radians so it can be
    // added to the sidereal time and the equation of the equinoxes.
    const double lst = GreenwichMeanSiderealTime(jd_ut) + m.equation_of_equinoxes +
                       place.longitude_deg * kRadiansPerDegree;
    const EquatorialPosition topo = TopocentricFromGeocentric(m.moon, ObserverGeocentricOf(place),
                                                              lst, 1.0 / kEarthEquatorialRadiusKm);
    // The hour angle is reduced to -pi..pi so that a transit shows as a change of sign from
    // negative to non-negative.
    const double hourAngle = std::remainder(lst - topo.right_ascension, kTwoPi);
    const HorizontalPosition h = HorizontalFromEquatorial(hourAngle, topo.declination,
                                                          place.latitude_deg * kRadiansPerDegree);
    // The angular semidiameter from the Moon's radius and its topocentric distance, both in
    // kilometres.
    const double semidiameter = std::asin(kMoonRadiusKm / topo.distance);
    // Adding the semidiameter and 34' makes the limb value zero exactly when the upper limb is on
    // the horizon as the engine counts it.
    return {(h.altitude + semidiameter) * kDegreesPerRadian + 34.0 / 60.0,
            hourAngle * kDegreesPerRadian};
}

// Every event of [begin, end) by scanning at a fixed step and bisecting.
std::vector<MoonEvent> BruteForce(double begin, double end, const Place& place, double step) {
    std::vector<MoonEvent> events;
    // a holds the figures at the start of the current step and is carried forward, so each instant
    // is computed only once.
    Direct a = DirectAt(begin, place);
    for (double t = begin; t < end; t += step) {
        const double t1 = t + step;
        const Direct b = DirectAt(t1, place);
        // Halves the step's bracket until it is shorter than 0.01 s. It keeps as lo the end whose
        // sign matches fa, the value at the step's start.
        const auto bisect = [&](auto value, double fa) {
            double lo = t;
            double hi = t1;
            while (hi - lo > 0.01 * kSecond) {
                const double mid = (lo + hi) / 2.0;
                ((value(DirectAt(mid, place)) < 0.0) == (fa < 0.0) ? lo : hi) = mid;
            }
            return (lo + hi) / 2.0;
        };
        // Only one crossing per step can be seen. Two crossings inside one 4-minute step cancel
        // out and are missed.
        if ((a.limb < 0.0) != (b.limb < 0.0)) {
            const double when = bisect([](const Direct& d) { return d.limb; }, a.limb);
            events.push_back({a.limb < 0.0 ? MoonEventKind::Rise : MoonEventKind::Set, when});
        }
        // Requiring the jump to be under 180 degrees rejects a wrap across plus or minus 180,
        // which is not a crossing of zero.
        if (a.hour_angle < 0.0 && b.hour_angle >= 0.0 && b.hour_angle - a.hour_angle < 180.0) {
            events.push_back({MoonEventKind::Transit,
                              bisect([](const Direct& d) { return d.hour_angle; }, a.hour_angle)});
        }
        a = b;
    }
    // The last step can run past end, so events found beyond the window, or before begin, are
    // dropped.
    std::vector<MoonEvent> inside;
    for (const MoonEvent& e : events) {
        if (e.jd_ut >= begin && e.jd_ut < end) {
            inside.push_back(e);
        }
    }
    return inside;
}

int CountOf(const std::vector<MoonEvent>& events, MoonEventKind kind) {
    int n = 0;
    for (const MoonEvent& e : events) {
        n += e.kind == kind ? 1 : 0;
    }
    return n;
}

// Compares the engine with the brute force over consecutive UT days; a grazing
// pair shorter than the scan step is the only thing the scan may miss.
struct DayTally {
    int days_without_rise = 0;
    int days_with_two_of_a_kind = 0;
};

// Compares each of the given days separately. The events must match in count, kind and order, and
// in time to within half a second.
DayTally CompareDays(const Place& place, double firstDay, int days, double step) {
    DayTally tally;
    for (int i = 0; i < days; ++i) {
        const double begin = firstDay + i;
        const MoonEvents mine = MoonEventsBetween(begin, begin + 1.0, place);
        const std::vector<MoonEvent> reference = BruteForce(begin, begin + 1.0, place, step);
        SCOPED_TRACE(testing::Message() << "latitude " << place.latitude_deg << ", JD " << begin);
        EXPECT_EQ(mine.count, static_cast<int>(reference.size()));
        // When the counts differ, the comparison skips element by element checks, which would
        // index past the shorter list.
        if (mine.count != static_cast<int>(reference.size())) {
            continue;
        }
        for (int k = 0; k < mine.count; ++k) {
            const MoonEvent& e = mine.events[static_cast<std::size_t>(k)];
            EXPECT_EQ(e.kind, reference[static_cast<std::size_t>(k)].kind);
            EXPECT_NEAR(e.jd_ut, reference[static_cast<std::size_t>(k)].jd_ut, 0.5 * kSecond);
            if (k > 0) {
                EXPECT_LT(mine.events[static_cast<std::size_t>(k) - 1].jd_ut, e.jd_ut);
            }
        }
        // Both tallies are taken from the brute-force events.
        if (CountOf(reference, MoonEventKind::Rise) == 0) {
            ++tally.days_without_rise;
        }
        for (auto kind : {MoonEventKind::Rise, MoonEventKind::Transit, MoonEventKind::Set}) {
            if (CountOf(reference, kind) == 2) {
                ++tally.days_with_two_of_a_kind;
            }
        }
    }
    return tally;
}

// Five latitudes from -0.2 to 65, three days each, with each start 41.3 days after the last so the
// Moon is at a different phase and declination.
TEST(MoonEventsBetween, MatchesABruteForceScanFromTheEquatorTo65Degrees) {
    const Place places[] = {{-78.5, -0.2, 0},
                            {-116.6611, 33.3936, 0},
                            {151.2, -45.0, 0},
                            {13.4, 52.5, 0},
                            {-21.9, 65.0, 0}};
    double day = JulianDay(2024, 3, 1);
    for (const Place& place : places) {
        // The tally is not checked here; only the expectations inside CompareDays matter.
        CompareDays(place, day, 3, 4.0 / 1440.0);
        day += 41.3;
    }
}

TEST(MoonEventsBetween, At72DegreesFindsDaysWithoutEventsAndDaysWithTwo) {
    // A whole month at 72 N: the Moon stays up for days, then down for days,
    // and around the changes a day can hold two rises or two sets.
    const Place tromsoNorth{19.0, 72.0, 0};
    const DayTally tally = CompareDays(tromsoNorth, JulianDay(2025, 4, 20), 30, 4.0 / 1440.0);
    // Over the month, more than three days must hold no rise at all.
    EXPECT_GT(tally.days_without_rise, 3);
    EXPECT_GT(tally.days_with_two_of_a_kind, 0);
}

TEST(MoonEventsBetween, OneLocalDateOfAZone) {
    // 2024 June 6, local date in UTC-7 (California): 07:00 UT to 07:00 UT.
    const double begin = JulianDay(2024, 6, 6, 7);
    const MoonEvents events = MoonEventsBetween(begin, begin + 1.0, {-116.6611, 33.3936, 0});
    // The assertion stops the test before events[2] is read if fewer than three events are found.
    ASSERT_EQ(events.count, 3);
    // A one-day window is shorter than kMaxEventInterval, so it is searched whole.
    EXPECT_TRUE(events.whole_interval);
    // New Moon day: rise, transit and set near sunrise, noon and sunset.
    EXPECT_EQ(events.events[0].kind, MoonEventKind::Rise);
    EXPECT_EQ(events.events[1].kind, MoonEventKind::Transit);
    EXPECT_EQ(events.events[2].kind, MoonEventKind::Set);
    ASSERT_NE(FirstOf(events, MoonEventKind::Set), nullptr);
    // The transit must come within an hour of 19:50 UT.
    EXPECT_NEAR(FirstOf(events, MoonEventKind::Transit)->jd_ut, JulianDay(2024, 6, 6, 19, 50),
                1.0 / 24.0);
}

TEST(MoonEventsBetween, BadIntervalsGiveNoEventAndLongOnesAreCut) {
    const Place place{0.0, 45.0, 0.0};
    const double nan = std::nan("");
    const double day = JulianDay(2030, 5, 1);
    // An empty window, a reversed one, a NaN bound, a NaN latitude and a latitude past 90 each
    // give no events.
    EXPECT_EQ(MoonEventsBetween(day, day, place).count, 0);
    EXPECT_EQ(MoonEventsBetween(day + 1.0, day, place).count, 0);
    EXPECT_EQ(MoonEventsBetween(nan, day, place).count, 0);
    EXPECT_EQ(MoonEventsBetween(day, day + 1.0, {0.0, nan, 0.0}).count, 0);
    EXPECT_EQ(MoonEventsBetween(day, day + 1.0, {0.0, 95.0, 0.0}).count, 0);
    // A 30-day window is searched only up to kMaxEventInterval, so whole_interval is false and the
    // last event found lies before that limit.
    const MoonEvents cut = MoonEventsBetween(day, day + 30.0, place);
    EXPECT_FALSE(cut.whole_interval);
    EXPECT_GT(cut.count, 3);
    EXPECT_LT(cut.events[static_cast<std::size_t>(cut.count) - 1].jd_ut, day + kMaxEventInterval);
}

TEST(MoonPath, InterpolatesTheFullSeriesToAMilliarcsecondLevel) {
    const double begin = JulianDay(2031, 9, 10, 5);
    // The path covers slightly more than the longest window the event search uses.
    const double end = begin + kMaxEventInterval + 0.1;
    const MoonPath path(begin, end);
    for (double t = begin; t <= end; t += 0.0917) {
        const MoonPath::Sample s = path.At(t);
        const ApparentMoon direct = ApparentMoonAt(t);
        // Right ascension and declination are recovered from the sample's rectangular x, y and z.
        // RA differences are wrapped before conversion to arcseconds.
        const double ra = std::atan2(s.y, s.x);
        const double dec = std::atan2(s.z, std::hypot(s.x, s.y));
        EXPECT_NEAR(std::remainder(ra - direct.moon.right_ascension, kTwoPi) / kRadiansPerArcsecond,
                    0.0, 0.01);
        EXPECT_NEAR((dec - direct.moon.declination) / kRadiansPerArcsecond, 0.0, 0.01);
        EXPECT_NEAR(std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z), direct.moon.distance, 0.001);
    }
}

}  // namespace
}  // namespace ephemeris
