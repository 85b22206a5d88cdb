// Ecliptic precession from J2000.0; see precession.h.
#include "ephemeris/precession.h"

#include <cmath>

namespace ephemeris {

double GeneralPrecessionInLongitude(double t) {
    // The IAU 1976 polynomial in arcseconds: at t = 1 it sums to 5030.21", about 1.397 degrees.
    return (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kRadiansPerArcsecond;
}

EclipticPosition PrecessEclipticFromJ2000(const EclipticPosition& j2000, double t) {
    // Starting epoch J2000.0 (Meeus's T = 0), so the angles are polynomials in t alone.
    const double eta =
        (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kRadiansPerArcsecond;
    const double bigPi =
        174.876384 * kRadiansPerDegree + (-869.8089 * t + 0.03536 * t * t) * kRadiansPerArcsecond;
    const double p = GeneralPrecessionInLongitude(t);
    const SinCos sEta = SinCosOf(eta);
    const SinCos sBeta = SinCosOf(j2000.latitude);
    const SinCos sDiff = SinCosOf(bigPi - j2000.longitude);
    // At t = 0, eta and p are both zero, so atan2(a, b) is bigPi less the longitude, and the
    // date's longitude is the J2000 one.
    const double a = sEta.cos * sBeta.cos * sDiff.sin - sEta.sin * sBeta.sin;
    const double b = sBeta.cos * sDiff.cos;
    const double c = sEta.cos * sBeta.sin + sEta.sin * sBeta.cos * sDiff.sin;
    EclipticPosition ofDate;
    // The sum of p, bigPi and the angle can exceed a full turn, so it is reduced.
    ofDate.longitude = ReducedRadians(p + bigPi - std::atan2(a, b));
    ofDate.latitude = SafeAsin(c);
    ofDate.distance = j2000.distance;
    return ofDate;
}

}  // namespace ephemeris
