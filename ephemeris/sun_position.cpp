// The Sun's position from the Earth's series; see sun_position.h.
#include "ephemeris/sun_position.h"

#include <cmath>
#include <cstddef>

#include "ephemeris/earth_terms.h"
#include "ephemeris/precession.h"

namespace ephemeris {

namespace {

// The light time for one AU, in days.
constexpr double kLightDaysPerAu = 0.0057755183;
constexpr double kDaysPerJulianMillennium = 365250.0;

// One series term by term: the value and its derivative in tau.
struct SeriesValue {
    double value = 0.0;
    double rate = 0.0;
};

template <std::size_t N>
SeriesValue Sum(const std::array<detail::EarthTerm, N>& terms, double tau) {
    SeriesValue sum;
    for (const auto& term : terms) {
        const SinCos arg = SinCosOf(term.B + term.C * tau);
        sum.value += term.A * arg.cos;
        sum.rate -= term.A * term.C * arg.sin;
    }
    return sum;
}

// L0 + L1 tau + L2 tau^2 + ... and its derivative, in 1e-8 of the unit.
SeriesValue Polynomial(const SeriesValue* parts, std::size_t count, double tau) {
    SeriesValue result;
    double power = 1.0;
    double previousPower = 0.0;  // tau^(n-1), for the derivative of tau^n
    for (std::size_t n = 0; n < count; ++n) {
        result.value += parts[n].value * power;
        result.rate +=
            parts[n].rate * power + static_cast<double>(n) * parts[n].value * previousPower;
        previousPower = power;
        power *= tau;
    }
    return result;
}

}  // namespace

EclipticPosition SunEclipticPosition(double t) {
    using namespace detail;
    const double tau = t / 10.0;
    const SeriesValue l[] = {Sum(kEarthL0, tau), Sum(kEarthL1, tau), Sum(kEarthL2, tau),
                             Sum(kEarthL3, tau)};
    const SeriesValue b[] = {Sum(kEarthB0, tau), Sum(kEarthB1, tau), Sum(kEarthB2, tau),
                             Sum(kEarthB3, tau)};
    const SeriesValue r[] = {Sum(kEarthR0, tau), Sum(kEarthR1, tau), Sum(kEarthR2, tau)};
    const SeriesValue longitude = Polynomial(l, 4, tau);
    const SeriesValue latitude = Polynomial(b, 4, tau);
    const double distance = Polynomial(r, 3, tau).value * 1e-8;

    // Geometric geocentric Sun, mean ecliptic and equinox of J2000.0.
    EclipticPosition sun;
    sun.longitude = ReducedRadians(longitude.value * 1e-8 + kPi);
    sun.latitude = -latitude.value * 1e-8;
    sun.distance = distance;

    // From the dynamical frame of VSOP87 to FK5 (eq. 25.9, at the J2000.0 epoch
    // of the frame the series refers to).
    const SinCos lambda = SinCosOf(sun.longitude);
    sun.longitude += (-0.09033 + 0.03916 * (lambda.cos + lambda.sin) * std::tan(sun.latitude)) *
                     kRadiansPerArcsecond;
    sun.latitude += 0.03916 * (lambda.cos - lambda.sin) * kRadiansPerArcsecond;

    EclipticPosition ofDate = PrecessEclipticFromJ2000(sun, t);

    // Aberration: the Sun is seen where it stood one light time ago, so its
    // longitude is short by the light time times its daily motion.
    const double dailyMotion = longitude.rate * 1e-8 / kDaysPerJulianMillennium;
    ofDate.longitude = ReducedRadians(ofDate.longitude - kLightDaysPerAu * distance * dailyMotion);
    return ofDate;
}

}  // namespace ephemeris
