#include "planner/tonight.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/planner_sample.h"
#include "planner/observing_conditions.h"

namespace planner {
namespace {

using ephemeris::kDegreesPerRadian;
using ephemeris::kRadiansPerDegree;

// The sub-solar point is sampled this often through each observing window;
// between samples the sine of the Sun's height over a feature is taken as
// linear, which is exact to 3e-7 (its curvature is below 0.05 a day
// squared), a few tenths of a second in time.
constexpr double kNodeSpacingDays = 10.0 / 1440.0;

// The sub-solar point at one node, in the form that makes the sine of the
// Sun's height over a feature at (l, b) three products:
// sin b0 sin b + cos b (cos b0 cos l0 cos l + cos b0 sin l0 sin l).
struct SubSolarNode {
    double Jd;
    double SinB0;
    double CosB0CosL0;
    double CosB0SinL0;
};

std::vector<SubSolarNode> SubSolarNodes(const TimeWindow& window,
                                        const ephemeris::PlannerPlace& place) {
    const int count =
        std::max(1, static_cast<int>(std::ceil((window.End - window.Start) / kNodeSpacingDays)));
    std::vector<SubSolarNode> nodes;
    nodes.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double jd = window.Start + (window.End - window.Start) * i / count;
        const ephemeris::PlannerSample sample = ephemeris::PlannerSampleAt(jd, place);
        const double b0 = sample.subsolar_latitude_deg * kRadiansPerDegree;
        const double l0 = sample.subsolar_longitude_deg * kRadiansPerDegree;
        nodes.push_back(
            {jd, std::sin(b0), std::cos(b0) * std::cos(l0), std::cos(b0) * std::sin(l0)});
    }
    return nodes;
}

double HeightDeg(double sine) {
    return std::asin(std::clamp(sine, -1.0, 1.0)) * kDegreesPerRadian;
}

// One feature's stretches in the band over one window's nodes, appended.
void AddStretches(const LunarFeature& feature, const std::vector<SubSolarNode>& nodes,
                  double sinLow, double sinHigh, std::vector<TonightFeature>& out) {
    const double b = feature.LatitudeDeg * kRadiansPerDegree;
    const double l = feature.LongitudeDeg * kRadiansPerDegree;
    const double sinB = std::sin(b);
    const double cosBCosL = std::cos(b) * std::cos(l);
    const double cosBSinL = std::cos(b) * std::sin(l);
    const auto sine = [&](const SubSolarNode& n) {
        return n.SinB0 * sinB + n.CosB0CosL0 * cosBCosL + n.CosB0SinL0 * cosBSinL;
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t open = kNone;  // the stretch the last segment reached the end of
    double previous = sine(nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double current = sine(nodes[i]);
        const double slope = current - previous;
        // The part of the segment in the band: s(u) = previous + slope u.
        double from = 0.0;
        double to = 1.0;
        if (slope != 0.0) {
            const double atLow = (sinLow - previous) / slope;
            const double atHigh = (sinHigh - previous) / slope;
            from = std::max(from, std::min(atLow, atHigh));
            to = std::min(to, std::max(atLow, atHigh));
        } else if (previous < sinLow || previous > sinHigh) {
            to = -1.0;
        }
        if (from <= to) {
            const Lighting side = slope >= 0.0 ? Lighting::Sunrise : Lighting::Sunset;
            const double span = nodes[i].Jd - nodes[i - 1].Jd;
            const double startJd = nodes[i - 1].Jd + from * span;
            const double endJd = nodes[i - 1].Jd + to * span;
            const double startSine = previous + slope * from;
            const double endSine = previous + slope * to;
            if (open != kNone && out[open].Side == side && from == 0.0) {
                out[open].EndJd = endJd;
                out[open].SunHeightEndDeg = HeightDeg(endSine);
            } else {
                out.push_back(
                    {&feature, side, startJd, endJd, HeightDeg(startSine), HeightDeg(endSine)});
                open = out.size() - 1;
            }
            if (to < 1.0) {
                open = kNone;
            }
        } else {
            open = kNone;
        }
        previous = current;
    }
}

}  // namespace

TonightList FindTonight(std::span<const LunarFeature> features, const TonightSearch& search) {
    TonightList list;
    if (!std::isfinite(search.LongitudeDeg) || !std::isfinite(search.LatitudeDeg) ||
        !std::isfinite(search.MoonAltitudeMinDeg) || !std::isfinite(search.SunHeightMinDeg) ||
        !std::isfinite(search.SunHeightMaxDeg) || !std::isfinite(search.FromJd) ||
        !std::isfinite(search.ToJd) || std::isnan(search.MinDiameterKm)) {
        return list;
    }
    MoonInDarkSky conditions(search.LongitudeDeg, search.LatitudeDeg, search.MoonAltitudeMinDeg,
                             search.Sky);
    list.ObservingWindows = FindWindows(search.FromJd, search.ToJd, conditions).Windows;

    const ephemeris::PlannerPlace place(
        ephemeris::Place{search.LongitudeDeg, search.LatitudeDeg, 0.0});
    const double sinLow = std::sin(search.SunHeightMinDeg * kRadiansPerDegree);
    const double sinHigh = std::sin(search.SunHeightMaxDeg * kRadiansPerDegree);
    for (const TimeWindow& window : list.ObservingWindows) {
        const std::vector<SubSolarNode> nodes = SubSolarNodes(window, place);
        for (const LunarFeature& feature : features) {
            if (feature.DiameterKm >= search.MinDiameterKm) {
                AddStretches(feature, nodes, sinLow, sinHigh, list.Features);
            }
        }
    }
    std::stable_sort(list.Features.begin(), list.Features.end(),
                     [](const TonightFeature& a, const TonightFeature& b) {
                         if (a.Feature->DiameterKm != b.Feature->DiameterKm) {
                             return a.Feature->DiameterKm > b.Feature->DiameterKm;
                         }
                         if (a.Feature->Name != b.Feature->Name) {
                             return a.Feature->Name < b.Feature->Name;
                         }
                         return a.StartJd < b.StartJd;
                     });
    return list;
}

}  // namespace planner
