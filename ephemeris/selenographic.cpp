// The Moon's orientation and selenographic points; see selenographic.h.
#include "ephemeris/selenographic.h"

#include <cmath>

namespace ephemeris {

namespace {

// Inclination of the mean lunar equator to the ecliptic (Meeus's I).
constexpr double kInclination = 1.54242 * kRadiansPerDegree;

// The frame of chapter 53 differs from the Moon's mean-Earth / polar-axis
// frame, in which lunar maps and the IAU rotation model are given, by a small
// fixed rotation: measured against the IAU model (Archinal et al. 2011) with
// JPL-based positions over 1900-2100, 80.9" about the axis toward
// selenographic longitude 90 E and 1.6" about the polar axis (about the axis
// toward the Earth it is below 0.3"). It is of the size of the known offset
// between the principal-axis and the mean-Earth frames (78.6" about the same
// axis). Without it the latitudes of the points below the Earth and the Sun
// are off by up to 0.028 degree.
constexpr double kToMeanEarthY = 80.9 * kRadiansPerArcsecond;
constexpr double kToMeanEarthZ = 1.6 * kRadiansPerArcsecond;

}  // namespace

// The point turned by that rotation: u + w x u for w = (0, wy, wz).
SelenographicPoint ToMeanEarthFrame(const SelenographicPoint& point) {
    const SinCos l = SinCosOf(point.longitude);
    const SinCos b = SinCosOf(point.latitude);
    const double x = b.cos * l.cos;
    const double y = b.cos * l.sin;
    const double z = b.sin;
    const double xMe = x + kToMeanEarthY * z - kToMeanEarthZ * y;
    const double yMe = y + kToMeanEarthZ * x;
    const double zMe = z - kToMeanEarthY * x;
    return {std::atan2(yMe, xMe), std::atan2(zMe, std::sqrt(xMe * xMe + yMe * yMe))};
}

namespace {}  // namespace

MoonOrientation MoonOrientationAt(double t, const FundamentalArguments& a,
                                  const ArgumentMultiples& x, const Nutation& nutation) {
    // x.Of(d, m, mp, f) is the sine and cosine of d*D + m*M + mp*M' + f*F.
    const double rho = -0.02752 * x.Of(0, 0, 1, 0).cos - 0.02245 * x.Of(0, 0, 0, 1).sin +
                       0.00684 * x.Of(0, 0, 1, -2).cos - 0.00293 * x.Of(0, 0, 0, 2).cos -
                       0.00085 * x.Of(-2, 0, 0, 2).cos - 0.00054 * x.Of(-2, 0, 1, 0).cos -
                       0.00020 * x.Of(0, 0, 1, 1).sin - 0.00020 * x.Of(0, 0, 1, 2).cos -
                       0.00020 * x.Of(0, 0, 1, -1).cos + 0.00014 * x.Of(-2, 0, 1, 2).cos;
    const double sigma = -0.02816 * x.Of(0, 0, 1, 0).sin + 0.02244 * x.Of(0, 0, 0, 1).cos -
                         0.00682 * x.Of(0, 0, 1, -2).sin - 0.00279 * x.Of(0, 0, 0, 2).sin -
                         0.00083 * x.Of(-2, 0, 0, 2).sin + 0.00069 * x.Of(-2, 0, 1, 0).sin +
                         0.00040 * x.Of(0, 0, 1, 1).cos - 0.00025 * x.Of(0, 0, 2, 0).sin -
                         0.00023 * x.Of(0, 0, 1, 2).sin + 0.00020 * x.Of(0, 0, 1, -1).cos +
                         0.00019 * x.Of(0, 0, 1, -1).sin + 0.00013 * x.Of(-2, 0, 1, 2).sin -
                         0.00010 * x.Of(0, 0, 1, -3).cos;
    const double k1 = a.A1;  // Meeus's K1 = 119.75 + 131.849 T, the same angle as A1
    const double k2 = RadiansOfDegrees(72.56 + 20.186 * t);
    const double tau = 0.02520 * a.E * x.Of(0, 1, 0, 0).sin + 0.00473 * x.Of(0, 0, 2, -2).sin -
                       0.00467 * x.Of(0, 0, 1, 0).sin + 0.00396 * std::sin(k1) +
                       0.00276 * x.Of(-2, 0, 2, 0).sin + 0.00196 * std::sin(a.Omega) -
                       0.00183 * x.Of(0, 0, 1, -1).cos + 0.00115 * x.Of(-2, 0, 1, 0).sin -
                       0.00096 * x.Of(-1, 0, 1, 0).sin + 0.00046 * x.Of(-2, 0, 0, 2).sin -
                       0.00039 * x.Of(0, 0, 1, -1).sin - 0.00032 * x.Of(-1, -1, 1, 0).sin +
                       0.00027 * x.Of(-2, -1, 2, 0).sin + 0.00023 * std::sin(k2) -
                       0.00014 * x.Of(2, 0, 0, 0).sin + 0.00014 * x.Of(0, 0, 2, -2).cos -
                       0.00012 * x.Of(0, 0, 1, -2).sin - 0.00012 * x.Of(0, 0, 2, 0).sin +
                       0.00011 * x.Of(-2, -2, 2, 0).sin;
    MoonOrientation o;
    o.node = a.Omega;
    o.argument_of_latitude = a.F;
    o.rho = rho * kRadiansPerDegree;
    o.sigma = sigma * kRadiansPerDegree;
    o.tau = tau * kRadiansPerDegree;
    o.delta_psi = nutation.delta_psi;
    o.true_obliquity = nutation.true_obliquity;
    return o;
}

SelenographicPoint SubViewerPoint(double apparent_longitude, double latitude,
                                  const MoonOrientation& o) {
    const SinCos w = SinCosOf(apparent_longitude - o.delta_psi - o.node);
    const SinCos b = SinCosOf(latitude);
    const SinCos i = SinCosOf(kInclination);
    // Optical libration (eq. 53.1).
    const double a = std::atan2(w.sin * b.cos * i.cos - b.sin * i.sin, w.cos * b.cos);
    const double opticalLongitude = std::remainder(a - o.argument_of_latitude, kTwoPi);
    const double opticalLatitude = SafeAsin(-w.sin * b.cos * i.sin - b.sin * i.cos);
    // Physical libration (eq. 53.2).
    const SinCos sa = SinCosOf(a);
    const double physicalLongitude =
        -o.tau + (o.rho * sa.cos + o.sigma * sa.sin) * std::tan(opticalLatitude);
    const double physicalLatitude = o.sigma * sa.cos - o.rho * sa.sin;
    return {std::remainder(opticalLongitude + physicalLongitude, kTwoPi),
            opticalLatitude + physicalLatitude};
}

SelenographicPoint SubSolarPoint(double sun_apparent_longitude, double sun_distance_km,
                                 double moon_apparent_longitude, double moon_latitude,
                                 double moon_distance_km, const MoonOrientation& orientation) {
    // The Moon's heliocentric longitude and latitude to first order in the
    // ratio of the distances (about 1/390).
    const double ratio = moon_distance_km / sun_distance_km;
    const double heliocentricLongitude =
        sun_apparent_longitude + kPi +
        ratio * std::cos(moon_latitude) *
            std::sin(sun_apparent_longitude - moon_apparent_longitude);
    const double heliocentricLatitude = ratio * moon_latitude;
    return SubViewerPoint(heliocentricLongitude, heliocentricLatitude, orientation);
}

double AxisPositionAngle(double right_ascension, double libration_latitude,
                         const MoonOrientation& o) {
    const double v = o.node + o.delta_psi + o.sigma / std::sin(kInclination);
    const SinCos sv = SinCosOf(v);
    const SinCos ir = SinCosOf(kInclination + o.rho);
    const SinCos e = SinCosOf(o.true_obliquity);
    const double x = ir.sin * sv.sin;
    const double y = ir.sin * sv.cos * e.cos - ir.cos * e.sin;
    const double omega = std::atan2(x, y);
    const double p = SafeAsin(std::sqrt(x * x + y * y) * std::cos(right_ascension - omega) /
                              std::cos(libration_latitude));
    return ReducedRadians(p);
}

double Colongitude(const SelenographicPoint& sub_solar) {
    return ReducedRadians(kPi / 2.0 - sub_solar.longitude);
}

double SunAltitudeOverPoint(const SelenographicPoint& sub_solar, const SelenographicPoint& point) {
    // 90 degrees less the arc between the two points, the arc from atan2 of
    // its sine and cosine, which stays exact near 0 and 180 degrees.
    const SinCos b0 = SinCosOf(sub_solar.latitude);
    const SinCos b = SinCosOf(point.latitude);
    const SinCos dl = SinCosOf(point.longitude - sub_solar.longitude);
    const double cosine = b0.sin * b.sin + b0.cos * b.cos * dl.cos;
    const double crossX = b.cos * dl.sin;
    const double crossY = b0.cos * b.sin - b0.sin * b.cos * dl.cos;
    return kPi / 2.0 - std::atan2(std::sqrt(crossX * crossX + crossY * crossY), cosine);
}

}  // namespace ephemeris
