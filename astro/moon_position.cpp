// The Moon's geocentric position from the truncated ELP-2000/82 series (Meeus
// chapter 47), and its phase from the elongation (Meeus chapter 48). No
// nutation: the longitude is geometric, of the mean equinox of the date, and
// is turned to the equator with the fixed mean obliquity of J2000.0. UT is
// taken for the time argument.
#include "astro/moon_position.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "astro/angle_reduction.h"
#include "astro/degree_factor.h"
#include "astro/elp_moon_terms.h"
#include "astro/guarded_trig.h"
#include "astro/sine_and_cosine.h"
#include "astro/sun_position.h"

namespace astro {

namespace {

// Mean obliquity of the ecliptic at J2000.0 (23.4392911 degrees, eq. 22.2
// at T = 0), radians.
constexpr double kObliquityJ2000 = 0.409092804;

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

MeanArguments MeanArgumentsAt(const CenturyPowers& p) {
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

// The argument d*D + m*M + mp*M' + f*F of a row, radians.
long double RowArgument(int d, int m, int mp, int f, const MeanArguments& a) {
    return static_cast<long double>(d) * a.D + static_cast<long double>(m) * a.M +
           static_cast<long double>(mp) * a.Mp + static_cast<long double>(f) * a.F;
}

// A row's coefficient times E for |m| = 1, times E^2 for |m| = 2.
long double EccentricityWeighted(int coefficient, int m, long double e) {
    const long double c = coefficient;
    switch (std::abs(m)) {
        case 1:
            return c * e;
        case 2:
            return c * (e * e);
        default:
            return c;
    }
}

// The truncation of the tables: the longitude rows are those of magnitude
// 500 and more, the latitude rows those of 223 and more, and 46 rows carry a
// distance term.
constexpr int Magnitude(int v) {
    return v < 0 ? -v : v;
}

constexpr bool RowsUsedAreTheLargest() {
    for (std::size_t row = 0; row < elp::kTable47A.size(); ++row) {
        if ((Magnitude(elp::kTable47A[row].SigmaL) >= 500) != (row < elp::kLongitudeRowsUsed)) {
            return false;
        }
    }
    for (std::size_t row = 0; row < elp::kTable47B.size(); ++row) {
        if ((Magnitude(elp::kTable47B[row].SigmaB) >= 223) != (row < elp::kLatitudeRowsUsed)) {
            return false;
        }
    }
    int distanceRows = 0;
    for (const elp::LongitudeDistanceTerm& term : elp::kTable47A) {
        distanceRows += term.SigmaR != 0 ? 1 : 0;
    }
    return distanceRows == 46;
}
static_assert(RowsUsedAreTheLargest());

// The periodic sums with their additive terms: longitude and latitude in
// 1e-6 degree, distance in 1e-3 km.
struct PeriodicSums {
    long double L = 0.0L;
    long double R = 0.0L;
    long double B = 0.0L;
};

PeriodicSums PeriodicSumsAt(const MeanArguments& a) {
    const long double e = a.E;
    PeriodicSums s;
    for (std::size_t row = 0; row < elp::kTable47A.size(); ++row) {
        const elp::LongitudeDistanceTerm& term = elp::kTable47A[row];
        const long double argument = RowArgument(term.D, term.M, term.Mp, term.F, a);
        const bool longitude = row < elp::kLongitudeRowsUsed;
        const bool distance = term.SigmaR != 0;
        if (longitude && distance) {
            // One reduction of the argument for both; the same bits as sin
            // and cos taken apart.
            long double sine = 0.0L;
            long double cosine = 0.0L;
            SineAndCosine(argument, sine, cosine);
            s.L += EccentricityWeighted(term.SigmaL, term.M, e) * sine;
            s.R += EccentricityWeighted(term.SigmaR, term.M, e) * cosine;
        } else if (longitude) {
            s.L += EccentricityWeighted(term.SigmaL, term.M, e) * std::sin(argument);
        } else if (distance) {
            s.R += EccentricityWeighted(term.SigmaR, term.M, e) * std::cos(argument);
        }
    }
    for (std::size_t row = 0; row < elp::kLatitudeRowsUsed; ++row) {
        const elp::LatitudeTerm& term = elp::kTable47B[row];
        const long double argument = RowArgument(term.D, term.M, term.Mp, term.F, a);
        s.B += EccentricityWeighted(term.SigmaB, term.M, e) * std::sin(argument);
    }
    const long double lp = a.Lp;
    const long double mp = a.Mp;
    const long double f = a.F;
    const long double a1 = a.A1;
    // The additive terms of chapter 47: Venus (A1), Jupiter (A2) and the
    // flattening of the Earth (L', A3).
    s.L += 3958.0L * std::sin(a1) + 1962.0L * std::sin(lp - f) + 318.0L * std::sin(a.A2);
    s.B += -2235.0L * std::sin(lp) + 382.0L * std::sin(static_cast<long double>(a.A3)) +
           175.0L * std::sin(a1 - f) + 175.0L * std::sin(a1 + f) + 127.0L * std::sin(lp - mp) -
           115.0L * std::sin(lp + mp);
    return s;
}

// Longitude and latitude in radians (the longitude not reduced again) and
// distance in km, each a double.
struct EclipticRadians {
    double Lambda;
    double Beta;
    double Delta;
};

EclipticRadians EclipticAt(DayStamp stamp) {
    const double jd = JulianDayOfStamp(stamp);
    CenturyPowers p{};
    // Julian centuries from J2000.0 (JD 2451545.0).
    p.T = static_cast<double>((static_cast<long double>(jd) - 2451545.0L) / 36525.0L);
    p.T2 = static_cast<double>(static_cast<long double>(p.T) * p.T);
    p.T3 = static_cast<double>(static_cast<long double>(p.T2) * p.T);
    p.T4 = static_cast<double>(static_cast<long double>(p.T2) * p.T2);
    const MeanArguments a = MeanArgumentsAt(p);
    const PeriodicSums s = PeriodicSumsAt(a);
    // 385000.56 km: the mean distance of chapter 47, to which the sum adds.
    return {static_cast<double>(a.Lp + s.L / 1e6L / kDegreesPerRadian),
            static_cast<double>(s.B / 1e6L / kDegreesPerRadian),
            static_cast<double>(385000.56L + s.R / 1000.0L)};
}

// RA and Dec in degrees (RA 0..360, mean equinox of the date), Diameter and
// Parallax in degrees: everything of the position but the phase, which alone
// needs the Sun.
void MoonWithoutPhaseUnchecked(DayStamp stamp, SkyPosition& result) {
    const EclipticRadians ecliptic = EclipticAt(stamp);
    const double lambda = ecliptic.Lambda;
    const double beta = ecliptic.Beta;
    const double delta = ecliptic.Delta;

    // sin(parallax) = 6378.14 / delta, the Earth's equatorial radius in km
    // (chapter 47).
    result.Parallax =
        static_cast<double>(ArcSine(static_cast<double>(6378.14L / delta)) * kDegreesPerRadian);
    // 358473400 / delta is the semidiameter in seconds of arc (chapter 55).
    result.Diameter = static_cast<double>(358473400.0L / delta * 2.0L / 3600.0L);

    long double sinEps = 0.0L;
    long double cosEps = 0.0L;
    SineAndCosine(kObliquityJ2000, sinEps, cosEps);
    long double sinLambda = 0.0L;
    long double cosLambda = 0.0L;
    SineAndCosine(lambda, sinLambda, cosLambda);
    long double sinBeta = 0.0L;
    long double cosBeta = 0.0L;
    SineAndCosine(beta, sinBeta, cosBeta);
    const double raX = static_cast<double>(cosLambda);
    const double raY = static_cast<double>(sinLambda * cosEps - Tangent(beta) * sinEps);
    result.RA = static_cast<double>(ArcTangent2(raX, raY) * kDegreesPerRadian);
    const double decSine = static_cast<double>(sinBeta * cosEps + cosBeta * sinEps * sinLambda);
    result.Dec = static_cast<double>(ArcSine(decSine) * kDegreesPerRadian);
}

}  // namespace

// RA and Dec in degrees (RA 0..360, mean equinox of the date), Phase as the
// signed illuminated fraction, Diameter, Parallax and Elongation in degrees.
void MoonPositionUnchecked(DayStamp stamp, SkyPosition& result) {
    // The Sun's right ascension and declination in degrees, J2000.0 frame.
    SunCoordinates sun;
    SunPosition(stamp, sun);
    const double sunRA = static_cast<double>(ArcTangent2(sun.X, sun.Y) * kDegreesPerRadian);
    const double sunDec = static_cast<double>(
        ArcSine(static_cast<double>(static_cast<long double>(sun.Z) / sun.Distance)) *
        kDegreesPerRadian);

    MoonWithoutPhaseUnchecked(stamp, result);

    // Elongation from the Sun (chapter 48) and the illuminated fraction.
    const long double sunDecRad = sunDec / kDegreesPerRadian;
    const long double decRad = result.Dec / kDegreesPerRadian;
    const long double raGap = (sunRA - static_cast<long double>(result.RA)) / kDegreesPerRadian;
    long double sinSunDec = 0.0L;
    long double cosSunDec = 0.0L;
    SineAndCosine(sunDecRad, sinSunDec, cosSunDec);
    long double sinDec = 0.0L;
    long double cosDec = 0.0L;
    SineAndCosine(decRad, sinDec, cosDec);
    const double cosPsi =
        static_cast<double>(sinSunDec * sinDec + cosSunDec * cosDec * std::cos(raGap));
    double phase = static_cast<double>((1.0L - cosPsi) / 2.0L);
    double psi = static_cast<double>(ArcCosine(cosPsi) * kDegreesPerRadian);

    // Waxing while the Moon's right ascension leads the Sun's by less than
    // 180 degrees; waning (negative signs) from 180 on.
    long double lead = static_cast<long double>(result.RA) - sunRA;
    if (lead < 0.0L) {
        lead += 360.0L;
    }
    if (lead >= 180.0L) {
        phase = -phase;
        psi = -psi;
    }
    result.Phase = phase;
    result.Elongation = psi;
}

MoonEcliptic MoonEclipticCoordinates(DayStamp stamp) {
    const EclipticRadians e = EclipticAt(stamp);
    return {static_cast<double>(e.Lambda * kDegreesPerRadian),
            static_cast<double>(e.Beta * kDegreesPerRadian), e.Delta};
}

void MoonPositionWithoutPhase(DayStamp stamp, SkyPosition& result) {
    if (!IsValidDayStamp(stamp)) {
        result.RA = -1.0;
        result.Dec = -1.0;
        return;
    }
    MoonWithoutPhaseUnchecked(stamp, result);
}

void MoonPosition(DayStamp stamp, SkyPosition& result) {
    if (!IsValidDayStamp(stamp)) {
        result.RA = -1.0;
        result.Dec = -1.0;
        return;
    }
    MoonPositionUnchecked(stamp, result);
}

double MoonPhaseFraction(DayStamp stamp) {
    // No caller passes an invalid stamp; one that does gets "no phase".
    if (!IsValidDayStamp(stamp)) {
        return 0.0;
    }
    SkyPosition position;
    MoonPositionUnchecked(stamp, position);
    return position.Phase;
}

}  // namespace astro
