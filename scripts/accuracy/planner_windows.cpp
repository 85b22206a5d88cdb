// Measures the terminator planner's windows against windows found the slow
// way on a reference sky: the Swiss Ephemeris with its JPL-based files
// (DE431, /usr/share/libswe/ephe) for the Sun and the Moon, the IAU rotation
// model of the Moon for the selenographic Sun (moon_rotation_iau.h), both
// given the engine's Delta T. The reference conditions are tested every
// minute and each change bisected to a second. Linked to libswe here only.
//
// Usage: planner_windows [--quick]   prints one line a case and a summary.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ephemeris/time_scales.h"
#include "moon_rotation_iau.h"
#include "planner/terminator_search.h"

namespace {

using accuracy::Vector;
// Julian Days count in days, so these turn degrees, minutes and seconds into the units used below:
// the scan steps by kMinute, and bisection stops once the bracket is under half a kSecond.
constexpr double kDeg = 180.0 / 3.14159265358979323846;
constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSecond = 1.0 / 86400.0;

// lon and lat are copied into search in main just before Compare; name is the first column of the
// printed row.
struct Case {
    const char* name;
    double lon;
    double lat;
    planner::TerminatorSearch search;  // place and range filled in below
};

// Delta T is set before every call so the reference turns UT into TT exactly as the engine does;
// Swiss Ephemeris takes it in days. Any ephemeris error ends the process with exit code 1, so no
// partial table is printed.
std::array<double, 6> Calc(double jdUt, int body, int flags) {
    swe_set_delta_t_userdef(ephemeris::DeltaTSeconds(jdUt) / 86400.0);
    std::array<double, 6> x{};
    char err[256];
    if (swe_calc_ut(jdUt, body, SEFLG_SWIEPH | flags, x.data(), err) < 0) {
        std::fprintf(stderr, "swe: %s\n", err);
        std::exit(1);
    }
    return x;
}

// Topocentric true altitude of a body's centre, degrees.
double Altitude(double jdUt, int body, double lon, double lat) {
    // Sets the observer that SEFLG_TOPOCTR uses, at height 0. It must precede Calc because the
    // setting is global to the library.
    swe_set_topo(lon, lat, 0.0);
    const auto eq = Calc(jdUt, body, SEFLG_EQUATORIAL | SEFLG_TOPOCTR);
    double geopos[3] = {lon, lat, 0.0};
    double xin[3] = {eq[0], eq[1], eq[2]};
    double xaz[3];
    // xaz[1] is the true altitude, without refraction; the refracted one goes to xaz[2], which is
    // unused. This explains the zero pressure and temperature.
    swe_azalt(jdUt, SE_EQU2HOR, geopos, 0.0, 0.0, xin, xaz);
    return xaz[1];
}

// The sub-solar point (longitude, latitude, degrees) in the Moon's
// mean-Earth frame, from the apparent Sun and Moon.
std::array<double, 2> SubSolar(double jdUt) {
    // Geocentric ICRS cartesian coordinates without light deflection, the same axes as the ICRF
    // rows of MoonFrameIau, so no rotation is needed between them.
    const int frame = SEFLG_J2000 | SEFLG_ICRS | SEFLG_XYZ | SEFLG_EQUATORIAL | SEFLG_NOGDEFL;
    const auto moon = Calc(jdUt, SE_MOON, frame);
    const auto sun = Calc(jdUt, SE_SUN, frame);
    const Vector m{moon[0], moon[1], moon[2]};
    const double distanceAu = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    const double jdTt = jdUt + ephemeris::DeltaTSeconds(jdUt) / 86400.0;
    // The Moon's orientation is taken one light time earlier, at 499 s per AU. At a distance of
    // 0.00257 AU that is about 1.3 s.
    const auto frameIau = accuracy::MoonFrameIau(jdTt - distanceAu * 0.0057755183);
    // The Sun as seen from the Moon is the Sun minus the Moon, both geocentric. No normalising is
    // needed because BodyLongitudeLatitude uses only atan2 ratios.
    return accuracy::BodyLongitudeLatitude(frameIau, {sun[0] - m[0], sun[1] - m[1], sun[2] - m[2]});
}

// The Sun's elevation over a point on a spherical Moon, from the spherical law of cosines. With
// the sub-solar point at (0, 0), a point at (90, 0) gets 0, which is on the terminator, and the
// sub-solar point itself gets 90.
double HeightOver(const std::array<double, 2>& sub, double lon, double lat) {
    const double r = 1.0 / kDeg;
    return std::asin(std::sin(sub[1] * r) * std::sin(lat * r) +
                     std::cos(sub[1] * r) * std::cos(lat * r) * std::cos((lon - sub[0]) * r)) *
           kDeg;
}

// Whether every condition of the search holds on the reference sky.
bool ReferenceHolds(const planner::TerminatorSearch& s, double jd) {
    // A Day sky skips the Sun test. Otherwise the Sun must be no higher than the sky class's
    // limit. The cheap altitude tests run first because SubSolar costs two ephemeris calls.
    if (s.Sky != ephemeris::SkyClass::Day && Altitude(jd, SE_SUN, s.LongitudeDeg, s.LatitudeDeg) >
                                                 planner::DarkSkySunAltitudeDeg(s.Sky)) {
        return false;
    }
    if (Altitude(jd, SE_MOON, s.LongitudeDeg, s.LatitudeDeg) < s.MoonAltitudeMinDeg) {
        return false;
    }
    const auto sub = SubSolar(jd);
    if (s.SubsolarLatitude &&
        std::abs(sub[1] - s.SubsolarLatitude->LatitudeDeg) > s.SubsolarLatitude->ToleranceDeg) {
        return false;
    }
    if (const auto* point = std::get_if<planner::LightingTarget>(&s.Target)) {
        const double h = HeightOver(sub, point->LongitudeDeg, point->LatitudeDeg);
        if (h < point->SunHeightMinDeg || h > point->SunHeightMaxDeg) {
            return false;
        }
        // The sunrise or sunset side is told by the trend over one minute: heights rising means
        // sunrise. Equal heights count as not rising, so they match only Sunset.
        const double later =
            HeightOver(SubSolar(jd + 30 * kSecond), point->LongitudeDeg, point->LatitudeDeg);
        const double earlier =
            HeightOver(SubSolar(jd - 30 * kSecond), point->LongitudeDeg, point->LatitudeDeg);
        return (later > earlier) == (point->Side == planner::Lighting::Sunrise);
    }
    const auto& c = std::get<planner::ColongitudeTarget>(s.Target);
    // For a sub-solar longitude in (-180, 180] the argument lies in [270, 630), so the result is
    // in [0, 360). For example, a sub-solar longitude of -20 gives 470, which becomes 110.
    const double colongitude = std::fmod(450.0 - sub[0], 360.0);
    // remainder wraps the difference into [-180, 180], so a colongitude of 359 against a target of
    // 1 is 2 degrees apart, not 358.
    return std::abs(std::remainder(colongitude - c.ColongitudeDeg, 360.0)) <= c.ToleranceDeg;
}

// Samples every minute from FromJd and bisects each change of state. A window that opens and
// closes between two samples is not seen. A window already open at FromJd starts there, and one
// still open at the last sample ends at ToJd.
std::vector<planner::TimeWindow> ReferenceWindows(const planner::TerminatorSearch& s) {
    const auto holds = [&](double jd) { return ReferenceHolds(s, jd); };
    // Keeps a on the side whose state is aHolds and b on the other side. A one-minute bracket
    // takes 7 halvings (60 s down to 0.47 s), and the returned midpoint is within a quarter second
    // of the change.
    const auto edge = [&](double a, double b, bool aHolds) {
        while (b - a > 0.5 * kSecond) {
            const double m = 0.5 * (a + b);
            (holds(m) == aHolds ? a : b) = m;
        }
        return 0.5 * (a + b);
    };
    std::vector<planner::TimeWindow> windows;
    bool inside = holds(s.FromJd);
    double start = s.FromJd;
    double previous = s.FromJd;
    for (double jd = s.FromJd + kMinute; jd <= s.ToJd; jd += kMinute) {
        const bool now = holds(jd);
        if (now != inside) {
            const double e = edge(previous, jd, inside);
            if (inside) {
                windows.push_back({start, e});
            } else {
                start = e;
            }
            inside = now;
        }
        previous = jd;
    }
    if (inside) {
        windows.push_back({start, s.ToJd});
    }
    return windows;
}

// One Summary is filled per case and then folded into the running total.
struct Summary {
    int referenceWindows = 0;
    int missedOverFive = 0;
    int inventedOverFive = 0;
    double largestEdgeError = 0.0;  // seconds, over windows longer than 5 minutes
    // Absolute start and end errors, in seconds, two for each matched reference window longer than
    // five minutes.
    std::vector<double> edgeErrors;
};

// Each reference window is paired with the first found window that overlaps it. Start is compared
// with start and end with end. Windows of five minutes or less are never counted as missed or
// invented and add no edge errors.
void Compare(const Case& c, Summary& total) {
    const auto reference = ReferenceWindows(c.search);
    const auto found = planner::FindTerminatorWindows(c.search).Windows;
    const double five = 5.0 * kMinute;
    Summary here;
    // Strict comparisons, so windows that only touch at one instant do not overlap.
    const auto overlaps = [](double a0, double a1, double b0, double b1) {
        return a0 < b1 && b0 < a1;
    };
    for (const auto& r : reference) {
        ++here.referenceWindows;
        const auto match = std::find_if(found.begin(), found.end(), [&](const auto& f) {
            return overlaps(r.Start, r.End, f.StartJd, f.EndJd);
        });
        if (match == found.end()) {
            if (r.End - r.Start > five) {
                ++here.missedOverFive;
                std::printf("  missed %.5f..%.5f (%.1f min)\n", r.Start, r.End,
                            (r.End - r.Start) * 1440);
            }
            continue;
        }
        if (r.End - r.Start > five) {
            for (const double e : {match->StartJd - r.Start, match->EndJd - r.End}) {
                here.edgeErrors.push_back(std::abs(e) * 86400.0);
                here.largestEdgeError = std::max(here.largestEdgeError, std::abs(e) * 86400.0);
            }
        }
    }
    for (const auto& f : found) {
        const bool seen = std::any_of(reference.begin(), reference.end(), [&](const auto& r) {
            return overlaps(r.Start, r.End, f.StartJd, f.EndJd);
        });
        if (!seen && f.EndJd - f.StartJd > five) {
            ++here.inventedOverFive;
            std::printf("  invented %.5f..%.5f (%.1f min)\n", f.StartJd, f.EndJd,
                        (f.EndJd - f.StartJd) * 1440);
        }
    }
    std::printf("| %s | %d | %zu | %d | %d | %.0f s |\n", c.name, here.referenceWindows,
                found.size(), here.missedOverFive, here.inventedOverFive, here.largestEdgeError);
    total.referenceWindows += here.referenceWindows;
    total.missedOverFive += here.missedOverFive;
    total.inventedOverFive += here.inventedOverFive;
    total.largestEdgeError = std::max(total.largestEdgeError, here.largestEdgeError);
    total.edgeErrors.insert(total.edgeErrors.end(), here.edgeErrors.begin(), here.edgeErrors.end());
}

// Only the target is set here. Sky, Moon altitude and other limits keep the defaults of
// TerminatorSearch, and place and range are filled in by main.
planner::TerminatorSearch Search(planner::LightingTarget target) {
    planner::TerminatorSearch s;
    s.Target = target;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // The ephemeris path must be set before the first Calc.
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    using planner::Lighting;
    using planner::LightingTarget;
    std::vector<Case> cases = {
        {"Copernicus sunrise, Berlin", 13.4, 52.5, Search(LightingTarget{-20.0786, 9.6209})},
        {"Plato sunset, Tromso", 18.95, 69.65,
         Search(LightingTarget{-9.3825, 51.6192, Lighting::Sunset})},
        {"Einstein (limb) sunrise, Sydney", 151.2, -33.87,
         Search(LightingTarget{-88.6545, 16.603})},
        {"Tycho sunset, California", -116.6611, 33.3936,
         Search(LightingTarget{-11.2153, -43.2958, Lighting::Sunset})},
        {"Mare Crisium 0-12 sunrise, Quito", -78.5, -0.2,
         Search(LightingTarget{59.1037, 16.1774, Lighting::Sunrise, 0.0, 12.0})},
        {"Shackleton (pole) sunrise, Reykjavik", -21.9, 64.1,
         Search(LightingTarget{129.7834, -89.6673})},
        {"Bailly sunrise, Cape Town", 18.42, -33.92, Search(LightingTarget{-68.8954, -66.8215})},
        {"Amundsen (84.4 S) sunrise, Sydney", 151.2, -33.87,
         Search(LightingTarget{83.0691, -84.4398})},
        {"Peary (88.6 N) sunset, Berlin", 13.4, 52.5,
         Search(LightingTarget{24.4024, 88.6251, Lighting::Sunset})},
    };
    // The sub-solar latitude limit of -0.5 with tolerance 0.5 accepts latitudes from -1 to 0.
    planner::TerminatorSearch colongitude;
    colongitude.Target = planner::ColongitudeTarget{35.0, 1.0};
    colongitude.SubsolarLatitude = planner::SubsolarLatitudeLimit{-0.5, 0.5};
    cases.push_back({"colongitude 35+-1, b0 -0.5+-0.5, Berlin", 13.4, 52.5, colongitude});
    Summary total;
    std::printf(
        "| case | reference windows | found | missed (> 5 min) | invented (> 5 min) | "
        "largest edge error |\n|---|---|---|---|---|---|\n");
    for (Case& c : cases) {
        c.search.LongitudeDeg = c.lon;
        c.search.LatitudeDeg = c.lat;
        c.search.FromJd = ephemeris::JulianDay(2025, 1, 1);
        // Every case covers the same span from the start of 2025: 60 days with --quick, otherwise
        // 366.
        c.search.ToJd = c.search.FromJd + (quick ? 60.0 : 366.0);
        Compare(c, total);
    }
    std::sort(total.edgeErrors.begin(), total.edgeErrors.end());
    // Index floor(0.95 × (n − 1)) of the sorted errors. For 21 errors, 0.95 × 20 = 19, so the 20th
    // smallest is used. With no errors the value is 0.
    const double p95 =
        total.edgeErrors.empty()
            ? 0.0
            : total.edgeErrors[static_cast<std::size_t>(0.95 * (total.edgeErrors.size() - 1))];
    std::printf(
        "\nAll: %d reference windows, %d longer than 5 minutes missed, %d invented; "
        "edges of the windows longer than 5 minutes off by %.0f s at most, %.0f s at "
        "95%% (%zu edges)\n",
        total.referenceWindows, total.missedOverFive, total.inventedOverFive,
        total.largestEdgeError, p95, total.edgeErrors.size());
    swe_close();
    // The exit code is 0 only if no long window was missed or invented and every edge is within
    // 180 s.
    return total.missedOverFive == 0 && total.inventedOverFive == 0 &&
                   total.largestEdgeError <= 180.0
               ? 0
               : 1;
}
