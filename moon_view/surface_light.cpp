/*
 * Checks the earthshine level and precomputes, as floats, the constants that SurfaceLight's inline
 * Sunlight and Level use in the picture's inner loop.
 */
#include "moon_view/surface_light.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace moon_view {

SurfaceLight::SurfaceLight(double earthshine) : earthshine_(earthshine) {
    // Written as a negated range test so that NaN is refused as well.
    if (!(earthshine >= 0.0 && earthshine <= 1.0)) {
        throw std::invalid_argument("Moon picture: the earthshine level " +
                                    std::to_string(earthshine) + " lies outside 0..1");
    }
    earthshineLevel_ = static_cast<float>(earthshine);
    // Level spans earthshine..1; with 0.06, full sunlight gives 0.06 + 0.94 = 1.
    nightToDay_ = static_cast<float>(1.0 - earthshine);
    const double sinSunRadius = std::sin(kSunRadiusDegrees * std::numbers::pi / 180.0);
    // Sunlight multiplies by this rather than dividing, and uses half the sine as the lowest mu0.
    inverseSinSunRadius_ = static_cast<float>(1.0 / sinSunRadius);
    halfSinSunRadius_ = static_cast<float>(sinSunRadius / 2.0);
}

}  // namespace moon_view
