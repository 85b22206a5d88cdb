// The Sun's position from the Earth's series; see sun_position.h.
#include "ephemeris/sun_position.h"

#include <cmath>

#include "ephemeris/earth_series.h"
#include "ephemeris/precession.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {

namespace {

// The light time for one AU, in days.
constexpr double kLightDaysPerAu = 0.0057755183;
constexpr double kDaysPerJulianMillennium = 365250.0;

struct SunOfDate {
    EclipticPosition position;
    double rate = 0.0;  // of the longitude, radians per day
};

SunOfDate SunAt(double t) {
    const double tau = t / 10.0;
    const EarthSeries series = EarthSeriesAt(tau);
    const SeriesValue longitude = PolynomialInTau(series.L, tau);
    const SeriesValue latitude = PolynomialInTau(series.B, tau);
    const double distance = PolynomialInTau(series.R, tau).value * 1e-8;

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

    SunOfDate result;
    result.position = PrecessEclipticFromJ2000(sun, t);

    // Aberration: the Sun is seen where it stood one light time ago, so its
    // longitude is short by the light time times its daily motion.
    const double dailyMotion = longitude.rate * 1e-8 / kDaysPerJulianMillennium;
    result.position.longitude =
        ReducedRadians(result.position.longitude - kLightDaysPerAu * distance * dailyMotion);
    // The equinox's own motion adds the general precession, 5029" a century.
    result.rate = dailyMotion + 5029.0966 * kRadiansPerArcsecond / kDaysPerJulianCentury;
    return result;
}

}  // namespace

EclipticPosition SunEclipticPosition(double t) {
    return SunAt(t).position;
}

LongitudeAndRate SunLongitudeAndRate(double t) {
    const SunOfDate sun = SunAt(t);
    return {sun.position.longitude, sun.rate};
}

}  // namespace ephemeris
