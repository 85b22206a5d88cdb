// The Moon's geocentric position, size, parallax, elongation and phase from
// the truncated ELP-2000/82 series (Meeus chapter 47, tables 47.A and 47.B).
#pragma once

#include "astro/time_base.h"

namespace astro {

struct SkyPosition {
    double RA = 0.0;          // degrees, 0..360
    double Dec = 0.0;         // degrees, -90..90
    double Phase = 0.0;       // illuminated fraction, negative while waning
    double Diameter = 0.0;    // degrees
    double Parallax = 0.0;    // equatorial horizontal parallax, degrees
    double Elongation = 0.0;  // degrees, -180..180, negative while waning
};

// The Moon's geocentric ecliptic position, mean equinox of the date.
struct MoonEcliptic {
    double Longitude = 0.0;  // degrees, not reduced to 0..360
    double Latitude = 0.0;   // degrees
    double Distance = 0.0;   // km, centre of the Earth to centre of the Moon
};

// The ecliptic position that MoonPositionUnchecked starts from; no stamp test.
MoonEcliptic MoonEclipticCoordinates(DayStamp stamp);

// An invalid stamp sets RA and Dec to -1.0 and leaves the other fields alone.
void MoonPosition(DayStamp stamp, SkyPosition& result);

// The computation itself, without the stamp test; fills all six fields.
void MoonPositionUnchecked(DayStamp stamp, SkyPosition& result);

// The signed illuminated fraction at a stamp; 0 for an invalid stamp.
double MoonPhaseFraction(DayStamp stamp);

}  // namespace astro
