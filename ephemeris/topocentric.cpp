// Topocentric positions; see topocentric.h.
#include "ephemeris/topocentric.h"

#include <cmath>

#include "ephemeris/angles.h"

namespace ephemeris {

namespace {

// Polar to equatorial radius b / a of the IAU 1976 ellipsoid, and the
// equatorial radius in metres.
constexpr double kAxisRatio = 0.99664719;
constexpr double kEquatorialRadiusM = 6378140.0;

}  // namespace

ObserverGeocentric ObserverGeocentricOf(const Place& place) {
    const double phi = place.latitude_deg * kRadiansPerDegree;
    const double u = std::atan(kAxisRatio * std::tan(phi));
    const SinCos su = SinCosOf(u);
    const SinCos sp = SinCosOf(phi);
    // The height is measured in equatorial radii, so 1000 m becomes about 0.000157.
    const double height = place.height_m / kEquatorialRadiusM;
    // With u the reduced latitude, the sea-level point of the ellipsoid lies at (cos u, b/a sin
    // u), and the height is added along the geographic normal (cos phi, sin phi); latitude 0 at
    // sea level gives (0, 1).
    return {kAxisRatio * su.sin + height * sp.sin, su.cos + height * sp.cos};
}

EquatorialPosition TopocentricFromGeocentric(const EquatorialPosition& geocentric,
                                             const ObserverGeocentric& observer,
                                             double local_sidereal_time,
                                             double earth_radii_per_unit) {
    const SinCos a = SinCosOf(geocentric.right_ascension);
    const SinCos d = SinCosOf(geocentric.declination);
    const SinCos theta = SinCosOf(local_sidereal_time);
    // Both vectors in units of the geocentric distance's unit.
    const double r = geocentric.distance;
    // Converts the observer's Earth radii into the distance's unit: for km, 1 / (1 / 6378.14)
    // gives 6378.14 km per radius.
    const double scale = 1.0 / earth_radii_per_unit;
    // The observer's vector is subtracted from the body's; the observer sits at right ascension
    // equal to the local sidereal time.
    const double x = r * d.cos * a.cos - scale * observer.rho_cos_phi * theta.cos;
    const double y = r * d.cos * a.sin - scale * observer.rho_cos_phi * theta.sin;
    const double z = r * d.sin - scale * observer.rho_sin_phi;
    EquatorialPosition topocentric;
    topocentric.distance = std::sqrt(x * x + y * y + z * z);
    topocentric.right_ascension = ReducedRadians(std::atan2(y, x));
    // Taking atan2 against the equatorial projection keeps the declination within -pi/2..pi/2 and
    // stays exact near the poles.
    topocentric.declination = std::atan2(z, std::sqrt(x * x + y * y));
    return topocentric;
}

}  // namespace ephemeris
