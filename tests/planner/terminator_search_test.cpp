// The terminator search held to a minute-by-minute scan with the same
// engine evaluation, at several places (up to 78 degrees north) and
// features (one near the limb, one at the pole, where the band holds the
// turn of the day), and for a colongitude target.
#include "planner/terminator_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ephemeris/observing_details.h"
#include "ephemeris/planner_sample.h"
#include "ephemeris/time_scales.h"
#include "tests/planner/brute_force_windows.h"

namespace planner {
namespace {

using ephemeris::SkyClass;
using testing::BruteForceWindows;
using testing::ExpectSameWindows;

// One minute in days: the scan step and the tolerance of the edges.
constexpr double kMinute = 1.0 / 1440.0;

// One search: the observer, the target, the optional sub-solar latitude limit, the Moon's lowest
// altitude and the sky class, over Days days from the first of Year-Month.
struct Case {
    const char* Name;
    double PlaceLongitude;
    double PlaceLatitude;
    std::variant<LightingTarget, ColongitudeTarget> Target;
    std::optional<SubsolarLatitudeLimit> Subsolar;
    double MoonAltitudeMin;
    SkyClass Sky;
    int Year;
    int Month;
    double Days;
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

// Turns a case into the search that FindTerminatorWindows runs; the scan below uses the same
// range.
TerminatorSearch SearchOf(const Case& c) {
    TerminatorSearch search;
    search.Target = c.Target;
    search.SubsolarLatitude = c.Subsolar;
    search.LongitudeDeg = c.PlaceLongitude;
    search.LatitudeDeg = c.PlaceLatitude;
    search.MoonAltitudeMinDeg = c.MoonAltitudeMin;
    search.Sky = c.Sky;
    search.FromJd = ephemeris::JulianDay(c.Year, c.Month, 1);
    search.ToJd = search.FromJd + c.Days;
    return search;
}

// The conditions tested plainly at every minute: the engine's figures
// compared with the limits, the side of the point's day from the minutes
// before and after.
std::vector<TimeWindow> ScannedWindows(const Case& c) {
    const TerminatorSearch search = SearchOf(c);
    // The observer at elevation 0, evaluated by the same engine the search uses.
    const ephemeris::PlannerPlace place(ephemeris::Place{c.PlaceLongitude, c.PlaceLatitude, 0.0});
    // The Sun must be at or below this altitude for the case's sky class.
    const double darkest = DarkSkySunAltitudeDeg(c.Sky);
    std::vector<ephemeris::PlannerSample> samples;
    // One sample before FromJd and at least one after ToJd give every scanned minute a neighbour
    // on each side for the rising test. The extra half minute keeps the last sample from dropping
    // out through accumulated rounding of jd.
    for (double jd = search.FromJd - kMinute; jd <= search.ToJd + 1.5 * kMinute; jd += kMinute) {
        samples.push_back(ephemeris::PlannerSampleAt(jd, place));
    }
    const auto height = [&](std::size_t i, const LightingTarget& point) {
        return ephemeris::SunAltitudeOverPointDeg(samples[i].subsolar_longitude_deg,
                                                  samples[i].subsolar_latitude_deg,
                                                  point.LongitudeDeg, point.LatitudeDeg);
    };
    const auto holds = [&](double jd) {
        // Sample 0 lies one minute before FromJd, hence the +1. Rounding maps each scan instant,
        // which may drift slightly from the grid, onto its sample.
        const auto i = static_cast<std::size_t>(std::lround((jd - search.FromJd) / kMinute)) + 1;
        const ephemeris::PlannerSample& s = samples[i];
        if (s.moon_altitude_deg < c.MoonAltitudeMin || s.sun_altitude_deg > darkest) {
            return false;
        }
        if (c.Subsolar && std::abs(s.subsolar_latitude_deg - c.Subsolar->LatitudeDeg) >
                              c.Subsolar->ToleranceDeg) {
            return false;
        }
        if (const auto* point = std::get_if<LightingTarget>(&c.Target)) {
            const double h = height(i, *point);
            // The Sun is rising over the point when its height a minute later exceeds that a
            // minute earlier.
            const bool rising = height(i + 1, *point) > height(i - 1, *point);
            return h >= point->SunHeightMinDeg && h <= point->SunHeightMaxDeg &&
                   rising == (point->Side == Lighting::Sunrise);
        }
        const auto& colongitude = std::get<ColongitudeTarget>(c.Target);
        // remainder wraps the difference into −180..180, so colongitude 359 against a target of 1
        // gives −2, within a tolerance of 2.
        const double off = std::remainder(s.colongitude_deg - colongitude.ColongitudeDeg, 360.0);
        return std::abs(off) <= colongitude.ToleranceDeg;
    };
    return BruteForceWindows(search.FromJd, search.ToJd, kMinute, holds);
}

class TerminatorSearchAgainstScan : public ::testing::TestWithParam<Case> {};

// Edges may differ by one scan step plus a millionth of a day, and windows of two minutes or less
// go unchecked.
TEST_P(TerminatorSearchAgainstScan, FindsTheScannedWindowsToAMinute) {
    const Case& c = GetParam();
    const TerminatorSearch search = SearchOf(c);
    const TerminatorSearchResult result = FindTerminatorWindows(search);
    const std::vector<TimeWindow> scanned = ScannedWindows(c);
    // Every listed case is chosen to contain at least one window.
    ASSERT_FALSE(scanned.empty()) << "a case with nothing to find proves little";
    std::vector<TimeWindow> found;
    for (const TerminatorWindow& w : result.Windows) {
        found.push_back({w.StartJd, w.EndJd});
    }
    ExpectSameWindows(found, scanned, kMinute + 1e-6, 2.0 * kMinute);

    // The figures of each window agree with its conditions, and the Moon's
    // highest altitude with a scan of the full evaluation (the first few
    // windows; the scan is slow).
    const ephemeris::Place place{c.PlaceLongitude, c.PlaceLatitude, 0.0};
    for (const TerminatorWindow& w : result.Windows) {
        SCOPED_TRACE(w.StartJd);
        EXPECT_GE(w.MoonAltitudeMaxDeg, c.MoonAltitudeMin - 0.01);
        // The Moon's highest altitude is scanned only for the first three windows, by index in the
        // vector.
        if (&w - result.Windows.data() < 3) {
            double highest = -90.0;
            for (double jd = w.StartJd; jd <= w.EndJd; jd += kMinute) {
                highest = std::max(highest, ephemeris::ObservingDetailsAt(jd, place).altitude_deg);
            }
            // The minute steps can stop short of EndJd, so the end itself is sampled too.
            highest = std::max(highest, ephemeris::ObservingDetailsAt(w.EndJd, place).altitude_deg);
            EXPECT_NEAR(w.MoonAltitudeMaxDeg, highest, 0.002);
        }
        EXPECT_GE(w.IlluminatedFraction, 0.0);
        EXPECT_LE(w.IlluminatedFraction, 1.0);
        EXPECT_GE(w.ColongitudeStartDeg, 0.0);
        EXPECT_LT(w.ColongitudeStartDeg, 360.0);
        // The colongitude runs at about 0.51 degrees an hour.
        const double hours = (w.EndJd - w.StartJd) * 24.0;
        // remainder keeps a run across 360 positive: a start of 359.8 and an end of 0.3 give 0.5.
        const double run = std::remainder(w.ColongitudeEndDeg - w.ColongitudeStartDeg, 360.0);
        // Over 10 hours the run must be 5.08° ± 0.101°.
        EXPECT_NEAR(run, 0.508 * hours, 0.01 * hours + 1e-3);
        if (const auto* point = std::get_if<LightingTarget>(&c.Target)) {
            // Only a point target has Sun heights over it, at both ends of each window; each must
            // lie within the band, give or take 0.01°.
            ASSERT_TRUE(w.SunHeightStartDeg && w.SunHeightEndDeg);
            for (const double h : {*w.SunHeightStartDeg, *w.SunHeightEndDeg}) {
                EXPECT_GE(h, point->SunHeightMinDeg - 0.01);
                EXPECT_LE(h, point->SunHeightMaxDeg + 0.01);
            }
        } else {
            // A colongitude target leaves both heights empty.
            EXPECT_FALSE(w.SunHeightStartDeg || w.SunHeightEndDeg);
        }
    }
}

// Features: Copernicus (9.62 N, 20.08 W), Plato (51.62 N, 9.38 W), Einstein
// near the west limb (16.60 N, 88.65 W), Shackleton at the south pole
// (89.67 S, 129.78 E), Grimaldi (5.38 S, 68.36 W).
INSTANTIATE_TEST_SUITE_P(
    PlacesAndFeatures, TerminatorSearchAgainstScan,
    ::testing::Values(Case{"CopernicusFromBerlin",
                           13.4,
                           52.5,
                           LightingTarget{-20.0786, 9.6209},
                           {},
                           15.0,
                           SkyClass::NauticalTwilight,
                           2025,
                           1,
                           60.0},
                      Case{"PlatoAtSunsetFromTromso",
                           18.96,
                           69.65,
                           LightingTarget{-9.3825, 51.6192, Lighting::Sunset, 0.0, 6.0},
                           {},
                           15.0,
                           SkyClass::NauticalTwilight,
                           2025,
                           11,
                           60.0},
                      Case{"EinsteinNearTheLimbFromSydney",
                           151.2,
                           -33.87,
                           LightingTarget{-88.6545, 16.6030},
                           {},
                           10.0,
                           SkyClass::AstronomicalTwilight,
                           2026,
                           3,
                           60.0},
                      Case{"ShackletonAtThePoleFromCapeTown",
                           18.42,
                           -33.92,
                           LightingTarget{129.7834, -89.6673, Lighting::Sunrise, 0.0, 6.0},
                           {},
                           15.0,
                           SkyClass::CivilTwilight,
                           2025,
                           1,
                           60.0},
                      Case{"GrimaldiHighSunFromLongyearbyen",
                           15.6,
                           78.2,
                           LightingTarget{-68.3630, -5.3750, Lighting::Sunrise, 5.0, 30.0},
                           {},
                           5.0,
                           SkyClass::Night,
                           2026,
                           1,
                           45.0},
                      Case{"ColongitudeAndSubsolarLatitudeFromQuito", -78.5, -0.22,
                           ColongitudeTarget{20.0, 2.0}, SubsolarLatitudeLimit{0.0, 1.0}, 10.0,
                           SkyClass::AstronomicalTwilight, 2025, 2, 75.0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace planner
