// The Moon's geocentric position from the truncated ELP-2000/82 series.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 47: every row of tables
// 47.A and 47.B and the additive terms in A1, A2, A3 and L'. The position is
// referred to the mean ecliptic and equinox of the date and includes the
// light time (the constant -0.70" is in L'); add the nutation in longitude for
// the apparent position. Time scale: TT.
// Accuracy measured against a JPL-based ephemeris (DE431) over 1900-2100:
// longitude 18" at most (rms 2.7"), latitude 5" at most, geometric distance
// 12 km at most (2.3 km on average). That is the tables' truncation: fitted
// on the arguments of every row (scripts/accuracy/harmonics.cpp), the
// residuals leave no row a term beyond 0.7" in longitude, 0.5" in latitude or
// 1.1 km in distance (in rows whose distance term the table leaves out), the
// size of the terms the tables omit; every row agrees with the shared data.
#pragma once

#include <cstddef>

#include "ephemeris/fundamental_arguments.h"

namespace ephemeris {

struct EclipticPosition {
    double longitude = 0.0;  // radians, 0..2 pi
    double latitude = 0.0;   // radians
    double distance = 0.0;   // km for the Moon, AU for the Sun
};

// How many rows of the tables to sum: all of them, or the leading ones only,
// for a cheap evaluation that needs the position to some tens of arcseconds.
// The longitude and distance take the first `rows_a` rows of table 47.A, the
// latitude the first `rows_b` rows of table 47.B.
struct MoonSeriesRows {
    std::size_t rows_a = 60;
    std::size_t rows_b = 60;
};

inline constexpr MoonSeriesRows kFullMoonSeries{60, 60};

// The Moon's geocentric ecliptic position, mean equinox of the date, with
// light time; distance in km between the centres of the Earth and the Moon.
EclipticPosition MoonEclipticPosition(const FundamentalArguments& arguments,
                                      const ArgumentMultiples& multiples,
                                      MoonSeriesRows rows = kFullMoonSeries);

// A longitude and how fast it changes: radians, radians per day.
struct LongitudeAndRate {
    double longitude = 0.0;  // 0..2 pi
    double rate = 0.0;
};

// The Moon's longitude exactly as MoonEclipticPosition sums it (table 47.A
// and the additive terms, mean equinox of the date, with light time) and its
// derivative, each row's cosine times the rate of its argument: what a Newton
// step needs to find when the longitude takes a value. Only the longitude's
// terms are summed. The rate is the series' own to about 1e-7 of itself (the
// rates of the arguments leave out their terms in T and beyond).
LongitudeAndRate MoonLongitudeAndRate(const FundamentalArguments& arguments,
                                      const ArgumentMultiples& multiples);

// The Moon's mean radius (IAU), km, and the Earth's equatorial radius, km.
inline constexpr double kMoonRadiusKm = 1737.4;
inline constexpr double kEarthEquatorialRadiusKm = 6378.14;

}  // namespace ephemeris
