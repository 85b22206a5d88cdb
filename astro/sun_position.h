// The Sun's geometric geocentric position from the truncated VSOP87 Earth
// series, J2000.0 ecliptic and FK5 equator (Meeus, Astronomical Algorithms,
// 2nd ed.: the Earth's series of Appendix III, summed as in chapter 32; the
// Sun's place and its rectangular FK5 coordinates as in chapters 25 and 26).
//
// Time scale: UT taken for TT, so the Sun lags by its motion during TT - UT
// (about 2.8" for 67 s). Accuracy, measured against the Swiss Ephemeris'
// geometric J2000.0 longitude over 1989-2050 (scripts/accuracy): 2.8" behind
// on average, 4.1" at most. The engine uses the Sun only for the Moon's
// elongation and phase, where this is far below what is shown.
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

namespace solar {

// The six fields from the Earth's heliocentric longitude and latitude
// (radians) and distance (AU) as the series give them; shared by SunPosition
// and its double twin, computed in long double.
void SunCoordinatesFromSeries(long double l, long double b, long double r, SunCoordinates& result);

}  // namespace solar

}  // namespace astro
