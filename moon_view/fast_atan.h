// The arc tangent of y / x in the right quadrant, in single precision and
// without branches, so that a loop over a row of pixels runs it on several
// pixels at once. Accurate to 1e-5 radians (0.0006°), far below a map texel
// (0.35°): what the picture needs per pixel to find its texel.
#pragma once

#include <cmath>

namespace moon_view {

// Radians, -pi..pi; 0 for (0, 0). The odd polynomial for atan on -1..1 is
// formula 4.4.47 of Abramowitz and Stegun, Handbook of Mathematical Functions
// (maximum error 1e-5); larger ratios use atan(t) = pi/2 - atan(1/t).
inline float FastAtan2(float y, float x) {
    constexpr float kPi = 3.14159265f;
    constexpr float kTiny = 1e-30f;
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    const float larger = ax > ay ? ax : ay;
    const float smaller = ax > ay ? ay : ax;
    const float t = smaller / (larger > kTiny ? larger : kTiny);
    const float t2 = t * t;
    float angle =
        t * (0.9998660f +
             t2 * (-0.3302995f + t2 * (0.1801410f + t2 * (-0.0851330f + t2 * 0.0208351f))));
    angle = ay > ax ? kPi / 2.0f - angle : angle;
    angle = x < 0.0f ? kPi - angle : angle;
    return y < 0.0f ? -angle : angle;
}

}  // namespace moon_view
