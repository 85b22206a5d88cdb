// The Sun's geometric geocentric position from the Earth's truncated VSOP87
// series (Meeus chapter 26 and Appendix III), kept in the fixed frame of
// J2000.0: no nutation, aberration, light-time or FK5 longitude correction,
// and UT taken for the time argument.
#include "astro/sun_position.h"

#include <cmath>
#include <numbers>

#include "astro/angle_reduction.h"
#include "astro/degree_factor.h"
#include "astro/sine_and_cosine.h"
#include "astro/vsop87_earth_terms.h"

namespace astro {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Sum of A * cos(B + C * tau) over one series.
template <std::size_t N>
long double SumSeries(const std::array<vsop87::EarthTerm, N>& series, long double tau) {
    long double sum = 0.0L;
    for (const vsop87::EarthTerm& term : series) {
        sum += term.A * std::cos(term.B + term.C * tau);
    }
    return sum;
}

}  // namespace

// Rectangular coordinates and distance in AU, ecliptic longitude and latitude
// in degrees; all six fields -99.0 for an invalid stamp.
void SunPosition(DayStamp stamp, SunCoordinates& result) {
    if (!IsValidDayStamp(stamp)) {
        result = {-99.0, -99.0, -99.0, -99.0, -99.0, -99.0};
        return;
    }
    using namespace vsop87;
    const double jd = JulianDayOfStamp(stamp);
    // Julian millennia from J2000.0 (JD 2451545.0), the series' time unit.
    const double tau = static_cast<double>((static_cast<long double>(jd) - 2451545.0L) / 365250.0L);
    const long double tau1 = tau;
    const long double tau2 = tau1 * tau1;
    const long double tau3 = tau2 * tau1;

    // Heliocentric longitude and latitude of the Earth in radians, its
    // distance from the Sun in AU (the series are in units of 1e-8).
    const long double l = (SumSeries(kEarthL0, tau1) + SumSeries(kEarthL1, tau1) * tau1 +
                           SumSeries(kEarthL2, tau1) * tau2 + SumSeries(kEarthL3, tau1) * tau3) *
                          1e-8L;
    const long double b = (SumSeries(kEarthB0, tau1) + SumSeries(kEarthB1, tau1) * tau1 +
                           SumSeries(kEarthB2, tau1) * tau2 + SumSeries(kEarthB3, tau1) * tau3) *
                          1e-8L;
    const long double r = (SumSeries(kEarthR0, tau1) + SumSeries(kEarthR1, tau1) * tau1 +
                           SumSeries(kEarthR2, tau1) * tau2) *
                          1e-8L;

    solar::SunCoordinatesFromSeries(l, b, r, result);
}

namespace solar {

void SunCoordinatesFromSeries(long double l, long double b, long double r, SunCoordinates& result) {
    // Geocentric longitude of the Sun, reduced to 0..2pi with a fraction that
    // keeps the sign of its argument; the latitude is the Earth's, negated.
    const long double theta = ReduceRadians(l + kPi);
    const long double beta = -b;

    result.Distance = static_cast<double>(r);
    result.EclipticLongitude = static_cast<double>(theta * kDegreesPerRadian);
    result.EclipticLatitude = static_cast<double>(beta * kDegreesPerRadian);

    // Rectangular ecliptic coordinates, then the rotation from the dynamical
    // ecliptic of J2000.0 to the FK5 equator of J2000.0 (chapter 26; the
    // obliquity's cosine and sine, 0.917482137087 and 0.397776982902, with
    // the small frame-tie terms).
    long double sinBeta = 0.0L;
    long double cosBeta = 0.0L;
    SineAndCosine(beta, sinBeta, cosBeta);
    long double sinTheta = 0.0L;
    long double cosTheta = 0.0L;
    SineAndCosine(theta, sinTheta, cosTheta);
    const long double x = r * cosBeta * cosTheta;
    const long double y = r * cosBeta * sinTheta;
    const long double z = r * sinBeta;
    result.X = static_cast<double>(x + 0.00000044036L * y - 0.000000190919L * z);
    result.Y =
        static_cast<double>(-0.000000479966L * x + 0.917482137087L * y - 0.397776982902L * z);
    result.Z = static_cast<double>(0.397776982902L * y + 0.917482137087L * z);
}

}  // namespace solar

}  // namespace astro
