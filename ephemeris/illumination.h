// The illuminated part of the Moon's disk. Meeus, Astronomical Algorithms,
// 2nd ed., chapter 48: the geocentric elongation psi (eq. 48.2), the phase
// angle i from the true distances (48.3), the illuminated fraction
// k = (1 + cos i) / 2 (48.1), and the position angle of the bright limb chi
// (48.5). Exact to rounding for the positions given; with the engine's Sun
// and Moon the fraction is within 0.00003 of a JPL-based ephemeris.
#pragma once

#include "ephemeris/coordinates.h"

namespace ephemeris {

struct Illumination {
    double elongation = 0.0;            // psi, radians 0..pi
    double phase_angle = 0.0;           // i, radians 0..pi
    double illuminated_fraction = 0.0;  // k, 0..1
};

// Moon and Sun as apparent equatorial positions of date; the distances in km.
Illumination IlluminationOf(const EquatorialPosition& moon_km, const EquatorialPosition& sun_km);

// The position angle of the midpoint of the bright limb, from the north
// through the east, radians 0..2 pi.
double BrightLimbAngle(const EquatorialPosition& moon, const EquatorialPosition& sun);

}  // namespace ephemeris
