// Nutation in longitude and in obliquity, and the obliquity of the ecliptic.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 22: the 63 terms of table
// 22.A (the IAU 1980 theory to 0.0003", 0.001" against the full theory) with
// the Delaunay arguments of chapter 47, and the mean obliquity of equation
// 22.2 (IAU, 0.01" over 2000 years around J2000.0, 1" over 4000 years).
// A short form of four terms (0.5" in longitude, 0.1" in obliquity) serves the
// cheap evaluations. Time scale: TT.
#pragma once

#include "ephemeris/fundamental_arguments.h"

namespace ephemeris {

struct Nutation {
    double delta_psi = 0.0;       // nutation in longitude, radians
    double delta_epsilon = 0.0;   // nutation in obliquity, radians
    double mean_obliquity = 0.0;  // epsilon_0, radians
    double true_obliquity = 0.0;  // epsilon = epsilon_0 + delta epsilon, radians
};

// Full table 22.A; t in Julian centuries of TT from J2000.0.
Nutation NutationAt(double t, const ArgumentMultiples& multiples);

// The four largest terms only (chapter 22, the short form).
Nutation ShortNutationAt(double t, const FundamentalArguments& arguments);

// The mean obliquity of the ecliptic, equation 22.2, radians.
double MeanObliquity(double t);

}  // namespace ephemeris
