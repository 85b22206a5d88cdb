// How bright a point of the picture is, from the Sun's altitude over it and the angle at which
// the observer sees it.
//
// The law is Lommel-Seeliger's: the light a surface sends back grows as mu0 / (mu0 + mu), mu0
// being the sine of the Sun's altitude over the point and mu the cosine of the angle between the
// local vertical and the direction to the observer; here 2 mu0 / (mu0 + mu), which is 1 all over
// a full Moon, held at 1 where the limb of a crescent would come out brighter. It describes a
// dark, porous surface that scatters the light once, which the Moon is: a full Moon (mu0 = mu
// everywhere) comes out evenly bright to its limb, as it looks, where Lambert's law (mu0 alone)
// would darken it towards the limb like a plaster ball; and the light still falls to nothing at
// the terminator. The lunar-Lambert law mixes in some of Lambert's by a weight fitted to
// spacecraft photometry for each phase angle; the pure law needs no fitted constants and keeps
// what an observer recognises, the flat full Moon and the soft fall-off towards the terminator.
//
// The Sun is a disc of radius kSunRadiusDegrees, not a point: within that distance of the
// geometric terminator the point sees only part of it, which makes a soft edge about half a
// degree wide. The night side shows the map at a faint earthshine level.
#pragma once

#include <cmath>

namespace moon_view {

// The Sun's angular radius seen from the Moon, degrees (959.6" at 1 au).
inline constexpr double kSunRadiusDegrees = 0.2666;

// The fraction of the Sun's disc above the horizon, for the altitude of its
// centre in units of its radius (clamped to -1..1). The exact value, the area
// of a circular segment over that of the disc, is
// 1/2 + (asin d + d sqrt(1 - d²)) / pi; the odd polynomial here, fitted to it
// by least squares with the ends held at 0 and 1, stays within 0.0017 of it
// and rises throughout. Without branches, for the picture's inner loop.
inline float SunDiscFractionAbove(float altitudeInRadii) {
    float d = altitudeInRadii < 1.0f ? altitudeInRadii : 1.0f;
    d = d > -1.0f ? d : -1.0f;
    const float d2 = d * d;
    return 0.5f + d * (0.63293457f + d2 * (-0.08056641f - 0.05236816f * d2));
}

class SurfaceLight {
  public:
    // earthshine: the night side's brightness as a fraction of a fully lit
    // surface of the same albedo, 0..1. Throws std::invalid_argument outside.
    explicit SurfaceLight(double earthshine);

    double Earthshine() const { return earthshine_; }

    // The sunlight on a point, 0..1, by the law above with the soft edge:
    // sinSunAltitude is the sine of the Sun's altitude over the point, mu the
    // cosine of the angle between its vertical and the observer (0..1).
    // Without branches, for the picture's inner loop.
    float Sunlight(float sinSunAltitude, float mu) const {
        // Where part of the disc is down, the part still up shines from a
        // little above the horizon.
        const float mu0 = sinSunAltitude > halfSinSunRadius_ ? sinSunAltitude : halfSinSunRadius_;
        const float law = 2.0f * mu0 / (mu0 + mu);
        return SunDiscFractionAbove(sinSunAltitude * inverseSinSunRadius_) *
               (law < 1.0f ? law : 1.0f);
    }

    // The factor, 0..1, that multiplies the albedo for a sunlight level: the
    // earthshine plus the sunlight put through the display curve.
    float Level(float sunlight) const {
        return earthshineLevel_ + nightToDay_ * DisplayCurve(sunlight);
    }

    float Level(float sinSunAltitude, float mu) const {
        return Level(Sunlight(sinSunAltitude, mu));
    }

    // The brightness a picture shows for a light level 0..1 (above 1: 1):
    // its square root, a display gamma of 2 (a screen's is 2.2), so that the
    // grey ground near the terminator stays visible instead of black, as a
    // photograph shows it. Without branches.
    static float DisplayCurve(float sunlight) {
        const float clamped = sunlight < 1.0f ? (sunlight > 0.0f ? sunlight : 0.0f) : 1.0f;
        return std::sqrt(clamped);
    }

  private:
    double earthshine_;
    float earthshineLevel_;
    float nightToDay_;
    float inverseSinSunRadius_;
    float halfSinSunRadius_;
};

}  // namespace moon_view
