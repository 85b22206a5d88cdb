// Reduction of angles (and of day fractions) into one turn, written once for
// the whole engine: the fraction of whole turns is taken with the sign of the
// angle, then a negative rest is moved up by one turn. Each step is a long
// double operation in this order, so every routine reduces bit for bit alike.
#pragma once

#include <cmath>
#include <numbers>

#include "astro/degree_factor.h"

namespace astro {

// x minus x truncated toward zero: the fractional part, with the sign of x.
inline long double SignedFraction(long double x) {
    return x - std::trunc(x);
}

// x reduced into 0 <= x < turn. A negative rest too small to survive the
// addition of a turn comes out as `turn` itself.
inline long double ReduceToOneTurn(long double x, long double turn) {
    long double rest = SignedFraction(x / turn) * turn;
    if (rest < 0.0L) {
        rest += turn;
    }
    return rest;
}

// Degrees into 0..360.
inline long double ReduceDegrees(long double degrees) {
    return ReduceToOneTurn(degrees, 360.0L);
}

// Radians into 0..2pi.
inline long double ReduceRadians(long double radians) {
    return ReduceToOneTurn(radians, 2.0L * std::numbers::pi_v<long double>);
}

// Degrees reduced into 0..360, then turned into radians and rounded to a
// double: the form in which the series take their mean arguments.
inline double ReducedRadiansOfDegrees(long double degrees) {
    return static_cast<double>(ReduceDegrees(degrees) / kDegreesPerRadian);
}

}  // namespace astro
