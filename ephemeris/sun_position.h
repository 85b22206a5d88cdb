// The Sun's geocentric position. Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 25 "higher accuracy" and chapter 32: the Earth's heliocentric
// VSOP87 series (the truncated J2000.0 series of the project's data), the
// correction to the FK5 system (eq. 25.9), precession to the equinox of the
// date (chapter 21) and the aberration from the Sun's daily motion (the
// light-time of the Earth-Sun distance times the rate of the Sun's
// longitude, taken from the derivative of the same series). Add the
// nutation in longitude for the apparent position. Time scale: TT.
// Accuracy against a JPL-based ephemeris (DE431) over 1900-2100: 0.9" in
// longitude at most.
#pragma once

#include "ephemeris/moon_position.h"

namespace ephemeris {

// The Sun's geocentric ecliptic position referred to the mean ecliptic and
// equinox of the date, with aberration (without nutation); distance in AU.
EclipticPosition SunEclipticPosition(double t);

// The Sun's longitude as SunEclipticPosition gives it and its rate (radians,
// radians per day, the derivative of the same series): for solving for an
// instant when the longitude takes a value.
LongitudeAndRate SunLongitudeAndRate(double t);

inline constexpr double kKmPerAu = 149597870.7;

}  // namespace ephemeris
