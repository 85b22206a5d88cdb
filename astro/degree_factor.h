// The one factor by which the engine turns degrees into radians and back.
// Every record holds degrees; angles become radians only at the point of use.
#pragma once

namespace astro {

// Degrees per radian, 180 / pi to the sixteen digits every figure of the
// engine was computed with.
inline constexpr long double kDegreesPerRadian = 57.29577951308232L;

}  // namespace astro
