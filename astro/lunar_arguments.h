// What the Moon's series start from, shared by the long double computation
// and its double twin: the powers of time, the mean arguments of Meeus
// chapter 47 (each reduced and rounded to a double exactly as the book's
// polynomials are evaluated here), and the ecliptic result. Internal to the
// engine.
#pragma once

#include "astro/angle_reduction.h"
#include "astro/moon_position.h"
#include "astro/sun_position.h"
#include "astro/time_base.h"

namespace astro::lunar {

// The mean arguments of chapter 47 in radians, and the eccentricity factor.
struct MeanArguments {
    double Lp;  // the Moon's mean longitude L'
    double D;   // mean elongation
    double M;   // the Sun's mean anomaly
    double Mp;  // the Moon's mean anomaly M'
    double F;   // argument of latitude
    double A1;
    double A2;
    double A3;
    double E;  // eccentricity of the Earth's orbit, relative to J2000.0
};

// Powers of T, Julian centuries from J2000.0, each a double.
struct CenturyPowers {
    double T;
    double T2;
    double T3;
    double T4;
};

inline MeanArguments MeanArgumentsAt(const CenturyPowers& p) {
    const long double t = p.T;
    const long double t2 = p.T2;
    const long double t3 = p.T3;
    const long double t4 = p.T4;
    MeanArguments a{};
    a.Lp = ReducedRadiansOfDegrees(218.3164591L + 481267.88134236L * t - 0.0013268L * t2 +
                                   t3 / 538841.0L - t4 / 65194000.0L);
    a.D = ReducedRadiansOfDegrees(297.8502042L + 445267.1115168L * t - 0.00163L * t2 +
                                  t3 / 545868.0L - t4 / 113065000.0L);
    a.M = ReducedRadiansOfDegrees(357.5291092L + 35999.0502909L * t - 0.0001536L * t2 +
                                  t3 / 24490000.0L);
    a.Mp = ReducedRadiansOfDegrees(134.9634114L + 477198.8676313L * t + 0.008997L * t2 +
                                   t3 / 69699.0L - t4 / 14712000.0L);
    a.F = ReducedRadiansOfDegrees(93.2720993L + 483202.0175273L * t - 0.0034029L * t2 -
                                  t3 / 3526000.0L + t4 / 863310000.0L);
    a.A1 = ReducedRadiansOfDegrees(119.75L + 131.849L * t);
    a.A2 = ReducedRadiansOfDegrees(53.09L + 479264.29L * t);
    a.A3 = ReducedRadiansOfDegrees(313.45L + 481266.484L * t);
    a.E = static_cast<double>(1.0L - 0.002516L * t - 0.0000074L * t2);
    return a;
}

// T = (JD - 2451545) / 36525 and its powers, each rounded to a double.
inline CenturyPowers CenturyPowersOf(DayStamp stamp) {
    const double jd = JulianDayOfStamp(stamp);
    CenturyPowers p{};
    // Julian centuries from J2000.0 (JD 2451545.0).
    p.T = static_cast<double>((static_cast<long double>(jd) - 2451545.0L) / 36525.0L);
    p.T2 = static_cast<double>(static_cast<long double>(p.T) * p.T);
    p.T3 = static_cast<double>(static_cast<long double>(p.T2) * p.T);
    p.T4 = static_cast<double>(static_cast<long double>(p.T2) * p.T2);
    return p;
}

// Longitude and latitude in radians (the longitude not reduced again) and
// distance in km, each a double.
struct EclipticRadians {
    double Lambda;
    double Beta;
    double Delta;
};

// The Sun's right ascension and declination, degrees, J2000.0 frame.
struct SunDirection {
    double RA;
    double Dec;
};

// From the series' result on, both computations go the same way, in long
// double as MoonPosition specifies:
// RA, Dec, Diameter and Parallax of the Moon from its ecliptic position.
void MoonWithoutPhaseFrom(const EclipticRadians& ecliptic, SkyPosition& result);
// The Sun's direction from its rectangular coordinates.
SunDirection SunDirectionOf(const SunCoordinates& sun);
// Phase and Elongation from the Sun's direction and the Moon's RA and Dec.
void PhaseFrom(const SunDirection& sun, SkyPosition& result);

}  // namespace astro::lunar
