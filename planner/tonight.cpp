#include "planner/tonight.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/observing_details.h"
#include "planner/observing_conditions.h"

namespace planner {
namespace {

using ephemeris::kDegreesPerRadian;
using ephemeris::kRadiansPerDegree;

// The Sun and the Earth seen from the Moon are sampled this often through
// each observing window; between samples the sine of the Sun's height over
// a feature, and the cosine of its distance from the sub-observer point,
// are taken as linear, which is exact to 3e-7 (their curvature is below
// 0.05 a day squared): a few tenths of a second in time.
constexpr double kNodeSpacingDays = 10.0 / 1440.0;

// A point of the Moon's sphere (the sub-solar point, the point facing the
// observer) in the form that makes the sine of the elevation of its body
// over a feature at (l, b) three products:
// sin b0 sin b + cos b (cos b0 cos l0 cos l + cos b0 sin l0 sin l).
struct Direction {
    double SinB;
    double CosBCosL;
    double CosBSinL;

    static Direction Of(double longitudeDeg, double latitudeDeg) {
        const double b = latitudeDeg * kRadiansPerDegree;
        const double l = longitudeDeg * kRadiansPerDegree;
        return {std::sin(b), std::cos(b) * std::cos(l), std::cos(b) * std::sin(l)};
    }
    double Dot(const Direction& other) const {
        return SinB * other.SinB + CosBCosL * other.CosBCosL + CosBSinL * other.CosBSinL;
    }
};

struct Node {
    double Jd;
    Direction Sun;       // the sub-solar point
    Direction Observer;  // the point facing the observer (topocentric libration)
};

std::vector<Node> NodesOf(const TimeWindow& window, const ephemeris::Place& place) {
    const int count =
        std::max(1, static_cast<int>(std::ceil((window.End - window.Start) / kNodeSpacingDays)));
    std::vector<Node> nodes;
    nodes.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double jd = window.Start + (window.End - window.Start) * i / count;
        const ephemeris::ObservingDetails d = ephemeris::ObservingDetailsAt(jd, place);
        nodes.push_back({jd, Direction::Of(d.subsolar_longitude_deg, d.subsolar_latitude_deg),
                         Direction::Of(d.topocentric_libration_longitude_deg,
                                       d.topocentric_libration_latitude_deg)});
    }
    return nodes;
}

double HeightDeg(double sine) {
    return std::asin(std::clamp(sine, -1.0, 1.0)) * kDegreesPerRadian;
}

// Narrows [from, to] (fractions of a segment) to where a + (b - a) u lies
// within [low, high].
void KeepWithin(double a, double b, double low, double high, double& from, double& to) {
    const double slope = b - a;
    if (slope == 0.0) {
        if (a < low || a > high) {
            to = -1.0;
        }
        return;
    }
    const double atLow = (low - a) / slope;
    const double atHigh = (high - a) / slope;
    from = std::max(from, std::min(atLow, atHigh));
    to = std::min(to, std::max(atLow, atHigh));
}

// One feature's stretches over one window's nodes, appended: the Sun in
// the band over it, and the feature on the side of the Moon that faces
// the observer.
void AddStretches(const LunarFeature& feature, const std::vector<Node>& nodes, double sinLow,
                  double sinHigh, std::vector<TonightFeature>& out) {
    const Direction point = Direction::Of(feature.LongitudeDeg, feature.LatitudeDeg);
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t open = kNone;  // the stretch the last segment reached the end of
    double sunBefore = point.Dot(nodes.front().Sun);
    double facingBefore = point.Dot(nodes.front().Observer);
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double sun = point.Dot(nodes[i].Sun);
        const double facing = point.Dot(nodes[i].Observer);
        double from = 0.0;
        double to = 1.0;
        KeepWithin(sunBefore, sun, sinLow, sinHigh, from, to);
        KeepWithin(facingBefore, facing, 0.0, 1.0, from, to);
        if (from <= to) {
            const Lighting side = sun >= sunBefore ? Lighting::Sunrise : Lighting::Sunset;
            const double span = nodes[i].Jd - nodes[i - 1].Jd;
            const double startSine = sunBefore + (sun - sunBefore) * from;
            const double endSine = sunBefore + (sun - sunBefore) * to;
            const double endJd = nodes[i - 1].Jd + to * span;
            if (open != kNone && out[open].Side == side && from == 0.0) {
                out[open].EndJd = endJd;
                out[open].SunHeightEndDeg = HeightDeg(endSine);
            } else {
                out.push_back({&feature, side, nodes[i - 1].Jd + from * span, endJd,
                               HeightDeg(startSine), HeightDeg(endSine)});
                open = out.size() - 1;
            }
            if (to < 1.0) {
                open = kNone;
            }
        } else {
            open = kNone;
        }
        sunBefore = sun;
        facingBefore = facing;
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

    const ephemeris::Place place{search.LongitudeDeg, search.LatitudeDeg, 0.0};
    const double sinLow = std::sin(search.SunHeightMinDeg * kRadiansPerDegree);
    const double sinHigh = std::sin(search.SunHeightMaxDeg * kRadiansPerDegree);
    for (const TimeWindow& window : list.ObservingWindows) {
        const std::vector<Node> nodes = NodesOf(window, place);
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
