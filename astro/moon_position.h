// The Moon's geocentric position, size, parallax, elongation and phase from
// the truncated ELP-2000/82 series (Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 47: mean arguments eq. 47.1-47.6 in this program's coefficients,
// tables 47.A and 47.B, the additive terms in A1, A2, A3 and L'; the
// equatorial coordinates by eq. 13.3 and 13.4; the elongation and the
// illuminated fraction by eq. 48.2 and 48.1, with the phase angle taken as
// 180 degrees less the elongation; the semidiameter as in chapter 55).
//
// Frame: geometric longitude of the mean equinox of the date (no nutation),
// turned to the equator with the mean obliquity of J2000.0.
// Time scale: UT taken for TT, so the Moon lags by its motion during TT - UT
// (about 37" in longitude for 67 s).
// Accuracy, measured against the Swiss Ephemeris' apparent place of the date
// over 1989-2050 (scripts/accuracy): right ascension 41" rms (39" behind on
// average, 78" at most), declination 16" rms (43" at most); against the mean
// equinox of the date 38" and 14" rms. The illuminated fraction is within
// 0.0074 of the true one.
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

// RA, Dec, Diameter and Parallax alone, without the Sun: the same values as
// MoonPosition gives, with Phase and Elongation left as the caller had them.
// An invalid stamp sets RA and Dec to -1.0.
void MoonPositionWithoutPhase(DayStamp stamp, SkyPosition& result);

// The computation itself, without the stamp test; fills all six fields.
void MoonPositionUnchecked(DayStamp stamp, SkyPosition& result);

// The signed illuminated fraction at a stamp; 0 for an invalid stamp.
double MoonPhaseFraction(DayStamp stamp);

}  // namespace astro
