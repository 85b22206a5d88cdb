// Angle helpers shared by the precise engine: the degree-radian factors, the
// reduction of an angle into one turn before its trigonometry, and sine and
// cosine of one argument computed together.
#pragma once

#include <cmath>
#include <numbers>

namespace ephemeris {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
inline constexpr double kRadiansPerArcsecond = kRadiansPerDegree / 3600.0;

// x reduced into 0 <= x < 360 (degrees). The same value as fmod gives (then
// moved into one turn, and +0 for -0) at a fraction of its cost: 360 times a
// whole number is exact, and so is its difference from x, which lies within a
// factor of two of it (Sterbenz's lemma); the quotient's rounding is mended
// after. Past 1e15 degrees the product would round, and fmod does the work.
inline double ReducedDegrees(double degrees) {
    if (!(std::fabs(degrees) < 1e15)) {
        const double reduced = std::fmod(degrees, 360.0);
        return reduced < 0.0 ? (reduced + 360.0 >= 360.0 ? 0.0 : reduced + 360.0) : reduced;
    }
    double reduced = degrees - 360.0 * std::floor(degrees / 360.0);
    if (reduced < 0.0) {
        reduced += 360.0;
    } else if (reduced >= 360.0) {
        reduced -= 360.0;
    }
    // A tiny negative x rounds up to a whole turn; a NaN stays a NaN.
    return reduced >= 360.0 ? 0.0 : reduced;
}

// x reduced into -180 < x <= 180 (degrees).
inline double SignedDegrees(double degrees) {
    const double reduced = ReducedDegrees(degrees);
    return reduced > 180.0 ? reduced - 360.0 : reduced;
}

// x reduced into 0 <= x < 2 pi (radians).
inline double ReducedRadians(double radians) {
    double reduced = std::fmod(radians, kTwoPi);
    if (reduced < 0.0) {
        reduced += kTwoPi;
    }
    return reduced >= kTwoPi ? 0.0 : reduced;
}

// Degrees reduced into one turn and turned into radians: the polynomial
// arguments of the series grow to millions of degrees, and reducing them
// first keeps the trigonometry exact to the last bits.
inline double RadiansOfDegrees(double degrees) {
    return ReducedDegrees(degrees) * kRadiansPerDegree;
}

struct SinCos {
    double sin;
    double cos;
};

// sin and cos of one argument (radians), which the compiler turns into one
// sincos call where the library has it.
inline SinCos SinCosOf(double radians) {
    return {std::sin(radians), std::cos(radians)};
}

// asin with its argument clamped into -1..1, so that rounding just past 1
// never gives a NaN.
inline double SafeAsin(double x) {
    return std::asin(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x));
}

inline double SafeAcos(double x) {
    return std::acos(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x));
}

}  // namespace ephemeris
