// Precession of ecliptic coordinates from the mean ecliptic and equinox of
// J2000.0 to those of a date. Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 21, equations 21.5 and 21.7 (the IAU 1976 angles eta, Pi and p;
// better than 0.1" within a few centuries of 2000). Time scale: TT.
#pragma once

#include "ephemeris/moon_position.h"

namespace ephemeris {

// t: Julian centuries of TT from J2000.0 to the date. Distance is unchanged.
EclipticPosition PrecessEclipticFromJ2000(const EclipticPosition& j2000, double t);

// The general precession in longitude p from J2000.0 to the date, radians.
double GeneralPrecessionInLongitude(double t);

}  // namespace ephemeris
