// Trigonometric helpers that never divide by a value within 5e-12 of zero.
// Angles in radians.
#pragma once

#include "astro/degree_factor.h"

namespace astro {

// tan x; +-1.7e308 where |cos x| < 5e-12.
double Tangent(double x);

// Direction of the vector (X, Y) in radians, 0..2pi; the horizontal
// component comes first.
double ArcTangent2(double x, double y);

// arcsine in radians, -pi/2..pi/2; arguments beyond +-(1 + 5e-12) are clamped
// to the ends of the range.
double ArcSine(double x);

// arccosine in radians, 0..pi; arguments beyond +-(1 + 5e-12) are clamped.
double ArcCosine(double x);

}  // namespace astro
