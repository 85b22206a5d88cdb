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

// An invalid stamp sets RA and Dec to -1.0 and leaves the other fields alone.
void MoonPosition(DayStamp stamp, SkyPosition& result);

// The computation itself, without the stamp test; fills all six fields.
void MoonPositionUnchecked(DayStamp stamp, SkyPosition& result);

// The signed illuminated fraction at a stamp; 0 for an invalid stamp.
double MoonPhaseFraction(DayStamp stamp);

}  // namespace astro
