// The geocentric state of one instant that every figure of the engine starts
// from: the time scales, the mean arguments, the nutation, the apparent Moon
// and Sun, the Moon's orientation and the sidereal time. The mean arguments
// and the Sun are computed once here and shared by everything after.
#pragma once

#include "ephemeris/coordinates.h"
#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/nutation.h"
#include "ephemeris/selenographic.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {

// Full: every term of every series. Cheap: the leading rows of the Moon's
// tables and the short nutation, for searches over many instants (the
// accuracy of each mode is in the README).
enum class SeriesPrecision { Full, Cheap };

struct GeocentricSky {
    Instant instant;
    FundamentalArguments arguments;
    Nutation nutation;
    MoonOrientation orientation;
    EclipticPosition moon_ecliptic;       // apparent, true equinox of date; km
    EclipticPosition sun_ecliptic;        // apparent, true equinox of date; AU
    EquatorialPosition moon;              // apparent, true equator and equinox of date; km
    EquatorialPosition sun;               // apparent, true equator and equinox of date; km
    double apparent_sidereal_time = 0.0;  // Greenwich, radians
};

// jd_ut: Julian Day of UT.
GeocentricSky GeocentricSkyAt(double jd_ut, SeriesPrecision precision = SeriesPrecision::Full);

// The Moon alone, apparent and geocentric, with what turns the mean sidereal
// time into the apparent one: for sampling the Moon's path without the Sun.
struct ApparentMoon {
    EquatorialPosition moon;             // true equator and equinox of date; km
    double equation_of_equinoxes = 0.0;  // delta psi cos epsilon, radians
};

ApparentMoon ApparentMoonAt(double jd_ut);

// The rows of the Moon's tables that the cheap mode sums.
inline constexpr MoonSeriesRows kCheapMoonSeries{30, 20};

}  // namespace ephemeris
