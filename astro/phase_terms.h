// Periodic terms for the instants of the principal phases of the Moon, from
// the lists of Meeus, Astronomical Algorithms (2nd ed.), chapter 49 "Phases
// of the Moon": the corrections for New Moon, for Full Moon and for the
// First and Last Quarters, the quarter correction W, and the fourteen
// additional (planetary) corrections A1..A14.
//
// Only the larger terms are kept: every periodic term of 0.00005 day or more
// in size, that is the first 16 of the New Moon and Full Moon lists and the
// first 17 of the quarters' list, in the book's order. W and A1..A14 are
// complete. All coefficients are in days.
#pragma once

#include <array>

namespace astro::phase_terms {

// One term coef * E^ePower * sin (or cos) of
// m * M + mPrime * M' + f * F + omega * Omega, where M, M', F and Omega are
// the mean elements of the phase and E the eccentricity factor.
struct ElementTerm {
    double coef;
    int ePower;  // 0: no factor, 1: times E, 2: times E^2
    int m;
    int mPrime;
    int f;
    int omega;
};

// One additional correction coef * sin(angle0 + rate * k + t2 * T^2), the
// angle in degrees and taken in radians without reduction.
struct PlanetaryTerm {
    double coef;
    double angle0;
    double rate;
    double t2;
};

// New Moon, terms 1 to 16 of the book's list (sine terms).
inline constexpr std::array<ElementTerm, 16> kNewMoon{{
    {-0.40720, 0, 0, 1, 0, 0},
    {0.17241, 1, 1, 0, 0, 0},
    {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},
    {0.00739, 1, -1, 1, 0, 0},
    {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},
    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},
    {-0.00042, 0, 0, 3, 0, 0},
    {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},
    {-0.00024, 1, -1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},
}};

// Full Moon, terms 1 to 16 of the book's list (sine terms).
inline constexpr std::array<ElementTerm, 16> kFullMoon{{
    {-0.40614, 0, 0, 1, 0, 0},
    {0.17302, 1, 1, 0, 0, 0},
    {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},
    {0.00734, 1, -1, 1, 0, 0},
    {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},
    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},
    {-0.00042, 0, 0, 3, 0, 0},
    {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},
    {-0.00024, 1, -1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},
}};

// First and Last Quarter, terms 1 to 17 of the book's list (sine terms).
inline constexpr std::array<ElementTerm, 17> kQuarter{{
    {-0.62801, 0, 0, 1, 0, 0},
    {0.17172, 1, 1, 0, 0, 0},
    {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},
    {0.00804, 0, 0, 0, 2, 0},
    {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},
    {-0.00180, 0, 0, 1, -2, 0},
    {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0},
    {-0.00034, 1, -1, 2, 0, 0},
    {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},
    {-0.00028, 2, 2, 1, 0, 0},
    {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00005, 0, -1, 1, -2, 0},
}};

// The quarter correction W (cosine terms; the first is the constant 0.00306).
// First Quarter adds W, Last Quarter subtracts it.
inline constexpr std::array<ElementTerm, 6> kQuarterW{{
    {0.00306, 0, 0, 0, 0, 0},
    {-0.00038, 1, 1, 0, 0, 0},
    {0.00026, 0, 0, 1, 0, 0},
    {-0.00002, 0, -1, 1, 0, 0},
    {0.00002, 0, 1, 1, 0, 0},
    {0.00002, 0, 0, 0, 2, 0},
}};

// The additional corrections A1..A14, added for every phase.
inline constexpr std::array<PlanetaryTerm, 14> kAdditional{{
    {0.000325, 299.77, 0.107408, -0.009173},
    {0.000165, 251.88, 0.016321, 0.0},
    {0.000164, 251.83, 26.651886, 0.0},
    {0.000126, 349.42, 36.412478, 0.0},
    {0.000110, 84.66, 18.206239, 0.0},
    {0.000062, 141.74, 53.303771, 0.0},
    {0.000060, 207.14, 2.453732, 0.0},
    {0.000056, 154.84, 7.306860, 0.0},
    {0.000047, 34.52, 27.261239, 0.0},
    {0.000042, 207.19, 0.121824, 0.0},
    {0.000040, 291.34, 1.844379, 0.0},
    {0.000037, 161.72, 24.198154, 0.0},
    {0.000035, 239.56, 25.513099, 0.0},
    {0.000023, 331.55, 3.592518, 0.0},
}};

}  // namespace astro::phase_terms
