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
#include "astro/lunar_arguments.h"
#include "astro/sine_and_cosine.h"
#include "astro/sun_position.h"

namespace astro {

using lunar::CenturyPowersOf;
using lunar::EclipticRadians;
using lunar::MeanArguments;
using lunar::MeanArgumentsAt;

namespace {

// Mean obliquity of the ecliptic at J2000.0 (23.4392911 degrees, eq. 22.2
// at T = 0), radians.
constexpr double kObliquityJ2000 = 0.409092804;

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

EclipticRadians EclipticAt(DayStamp stamp) {
    const MeanArguments a = MeanArgumentsAt(CenturyPowersOf(stamp));
    const PeriodicSums s = PeriodicSumsAt(a);
    // 385000.56 km: the mean distance of chapter 47, to which the sum adds.
    return {static_cast<double>(a.Lp + s.L / 1e6L / kDegreesPerRadian),
            static_cast<double>(s.B / 1e6L / kDegreesPerRadian),
            static_cast<double>(385000.56L + s.R / 1000.0L)};
}

}  // namespace

namespace lunar {

void MoonWithoutPhaseFrom(const EclipticRadians& ecliptic, SkyPosition& result) {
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

SunDirection SunDirectionOf(const SunCoordinates& sun) {
    return {static_cast<double>(ArcTangent2(sun.X, sun.Y) * kDegreesPerRadian),
            static_cast<double>(
                ArcSine(static_cast<double>(static_cast<long double>(sun.Z) / sun.Distance)) *
                kDegreesPerRadian)};
}

void PhaseFrom(const SunDirection& sun, SkyPosition& result) {
    const double sunRA = sun.RA;
    const double sunDec = sun.Dec;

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

}  // namespace lunar

// RA and Dec in degrees (RA 0..360, mean equinox of the date), Phase as the
// signed illuminated fraction, Diameter, Parallax and Elongation in degrees.
void MoonPositionUnchecked(DayStamp stamp, SkyPosition& result) {
    SunCoordinates sun;
    SunPosition(stamp, sun);
    lunar::MoonWithoutPhaseFrom(EclipticAt(stamp), result);
    lunar::PhaseFrom(lunar::SunDirectionOf(sun), result);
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
    lunar::MoonWithoutPhaseFrom(EclipticAt(stamp), result);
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
