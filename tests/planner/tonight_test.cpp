// Tonight's list held to a plain scan of the night: the observing windows
// minute by minute, the features' heights every ten minutes.
#include "planner/tonight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ephemeris/observing_details.h"
#include "ephemeris/planner_sample.h"
#include "ephemeris/time_scales.h"
#include "planner/lunar_features_text.h"
#include "tests/planner/brute_force_windows.h"

namespace planner {
namespace {

using testing::BruteForceWindows;
using testing::ExpectSameWindows;

constexpr double kMinute = 1.0 / 1440.0;

// Berlin, the night of 2025-01-09 (a waxing gibbous Moon high in the
// evening): local noon to noon is 11:00 to 11:00 UT.
TonightSearch BerlinNight() {
    TonightSearch search;
    search.LongitudeDeg = 13.4;
    search.LatitudeDeg = 52.5;
    search.FromJd = ephemeris::JulianDay(2025, 1, 9, 11);
    search.ToJd = search.FromJd + 1.0;
    return search;
}

double HeightOver(const LunarFeature& f, const ephemeris::ObservingDetails& d) {
    return ephemeris::SunAltitudeOverPointDeg(d.subsolar_longitude_deg, d.subsolar_latitude_deg,
                                              f.LongitudeDeg, f.LatitudeDeg);
}

// The observer's elevation over the feature, as for the Sun: above 0 when
// the feature lies on the side of the Moon that faces the observer.
double ObserverOver(const LunarFeature& f, const ephemeris::ObservingDetails& d) {
    return ephemeris::SunAltitudeOverPointDeg(d.topocentric_libration_longitude_deg,
                                              d.topocentric_libration_latitude_deg, f.LongitudeDeg,
                                              f.LatitudeDeg);
}

TEST(FindTonight, ObservesWhileTheMoonIsUpInADarkSky) {
    const TonightSearch search = BerlinNight();
    const TonightList list = FindTonight(LunarFeatureCatalogue().Features(), search);
    const ephemeris::PlannerPlace place(ephemeris::Place{search.LongitudeDeg, search.LatitudeDeg});
    const auto scanned = BruteForceWindows(search.FromJd, search.ToJd, kMinute, [&](double jd) {
        const auto s = ephemeris::PlannerSampleAt(jd, place);
        return s.moon_altitude_deg >= 15.0 && s.sun_altitude_deg <= -6.0;
    });
    ASSERT_FALSE(scanned.empty());
    ExpectSameWindows(list.ObservingWindows, scanned, kMinute + 1e-6, 2.0 * kMinute);
}

TEST(FindTonight, ListsEveryFeatureInTheBandAndOnlyThose) {
    const TonightSearch search = BerlinNight();
    const auto catalogue = LunarFeatureCatalogue().Features();
    const TonightList list = FindTonight(catalogue, search);
    ASSERT_FALSE(list.Features.empty());
    const ephemeris::Place place{search.LongitudeDeg, search.LatitudeDeg, 0.0};

    // Each entry: a feature large enough, in the band at its stretch's
    // middle on the side it says, facing the observer, and within an
    // observing window.
    for (const TonightFeature& entry : list.Features) {
        const LunarFeature& f = *entry.Feature;
        SCOPED_TRACE(f.Name);
        EXPECT_GE(f.DiameterKm, 20.0);
        EXPECT_LE(entry.StartJd, entry.EndJd);
        const double middle = 0.5 * (entry.StartJd + entry.EndJd);
        const auto details = ephemeris::ObservingDetailsAt(middle, place);
        const double h = HeightOver(f, details);
        EXPECT_GE(h, -0.001);
        EXPECT_LE(h, 6.001);
        EXPECT_GE(ObserverOver(f, details), -0.001);
        const double later = HeightOver(f, ephemeris::ObservingDetailsAt(middle + kMinute, place));
        EXPECT_EQ(later > h, entry.Side == Lighting::Sunrise);
        EXPECT_TRUE(std::any_of(
            list.ObservingWindows.begin(), list.ObservingWindows.end(), [&](const TimeWindow& w) {
                return entry.StartJd >= w.Start - 1e-9 && entry.EndJd <= w.End + 1e-9;
            }));
        for (const double edge : {entry.SunHeightStartDeg, entry.SunHeightEndDeg}) {
            EXPECT_GE(edge, -0.001);
            EXPECT_LE(edge, 6.001);
        }
    }
    // Largest first.
    EXPECT_TRUE(std::is_sorted(list.Features.begin(), list.Features.end(),
                               [](const TonightFeature& a, const TonightFeature& b) {
                                   return a.Feature->DiameterKm > b.Feature->DiameterKm;
                               }));

    // Every feature the scan sees in the band and facing the observer, every
    // ten minutes of the observing windows, is listed; no far-side one is.
    std::set<const LunarFeature*> listed;
    for (const TonightFeature& entry : list.Features) {
        listed.insert(entry.Feature);
    }
    for (const TimeWindow& w : list.ObservingWindows) {
        for (double jd = w.Start; jd <= w.End; jd += 10.0 * kMinute) {
            const auto details = ephemeris::ObservingDetailsAt(jd, place);
            for (const LunarFeature& f : catalogue) {
                const double h = HeightOver(f, details);
                if (f.DiameterKm >= 20.0 && h >= 0.01 && h <= 5.99 &&
                    ObserverOver(f, details) > 0.01) {
                    EXPECT_TRUE(listed.count(&f)) << f.Name << " at " << jd;
                }
            }
        }
    }
}

TEST(FindTonight, TakesTheSmallestDiameterAndTheBandAsGiven) {
    TonightSearch search = BerlinNight();
    const auto catalogue = LunarFeatureCatalogue().Features();
    const std::size_t default20 = FindTonight(catalogue, search).Features.size();
    search.MinDiameterKm = 100.0;
    const TonightList large = FindTonight(catalogue, search);
    EXPECT_LT(large.Features.size(), default20);
    for (const TonightFeature& entry : large.Features) {
        EXPECT_GE(entry.Feature->DiameterKm, 100.0);
    }
    search.MinDiameterKm = 0.0;
    EXPECT_GT(FindTonight(catalogue, search).Features.size(), default20);
}

// Two days after New Moon the thin crescent sets in twilight: no observing
// window, and so nothing to list. Input that is not a number finds nothing.
TEST(FindTonight, ListsNothingWithoutAnObservingWindow) {
    TonightSearch search = BerlinNight();
    search.FromJd = ephemeris::JulianDay(2025, 1, 31, 11);
    search.ToJd = search.FromJd + 1.0;
    const TonightList list = FindTonight(LunarFeatureCatalogue().Features(), search);
    EXPECT_TRUE(list.ObservingWindows.empty());
    EXPECT_TRUE(list.Features.empty());

    search = BerlinNight();
    search.LatitudeDeg = std::nan("");
    EXPECT_TRUE(FindTonight(LunarFeatureCatalogue().Features(), search).Features.empty());
}

}  // namespace
}  // namespace planner
