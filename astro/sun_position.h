// The Sun's geometric geocentric position from the truncated VSOP87 Earth
// series, J2000.0 ecliptic and FK5 equator (Meeus chapter 26, Appendix III).
#pragma once

#include "astro/time_base.h"

namespace astro {

struct SunCoordinates {
    double X = 0.0;                  // AU, toward the J2000.0 vernal equinox
    double Y = 0.0;                  // AU, 90 degrees east in the FK5 equator
    double Z = 0.0;                  // AU, toward the FK5 north pole
    double Distance = 0.0;           // AU
    double EclipticLongitude = 0.0;  // degrees, 0..360, J2000.0 ecliptic
    double EclipticLatitude = 0.0;   // degrees
};

// Overwrites all six fields; an invalid stamp gives -99.0 in every field.
void SunPosition(DayStamp stamp, SunCoordinates& result);

}  // namespace astro
