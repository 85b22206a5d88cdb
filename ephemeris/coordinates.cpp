// Coordinate transformations and sidereal time; see coordinates.h.
#include "ephemeris/coordinates.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {

// A rotation about the equinox axis by the obliquity; atan2 puts the right ascension in its proper
// quadrant before it is reduced to 0..2 pi, and the distance is passed through unchanged.
EquatorialPosition EquatorialFromEcliptic(double longitude, double latitude, double distance,
                                          double obliquity) {
    const SinCos l = SinCosOf(longitude);
    const SinCos b = SinCosOf(latitude);
    const SinCos e = SinCosOf(obliquity);
    EquatorialPosition p;
    p.right_ascension =
        ReducedRadians(std::atan2(l.sin * e.cos * b.cos - b.sin * e.sin, l.cos * b.cos));
    // SafeAsin absorbs rounding that could push the sine just past 1 or -1 near the poles.
    p.declination = SafeAsin(b.sin * e.cos + b.cos * e.sin * l.sin);
    p.distance = distance;
    return p;
}

EclipticAngles EclipticFromEquatorial(double right_ascension, double declination,
                                      double obliquity) {
    const SinCos a = SinCosOf(right_ascension);
    const SinCos d = SinCosOf(declination);
    const SinCos e = SinCosOf(obliquity);
    EclipticAngles p;
    p.longitude = ReducedRadians(std::atan2(a.sin * d.cos * e.cos + d.sin * e.sin, a.cos * d.cos));
    // The e.sin terms carry the opposite signs to EquatorialFromEcliptic's, which makes this the
    // inverse rotation.
    p.latitude = SafeAsin(d.sin * e.cos - d.cos * e.sin * a.sin);
    return p;
}

HorizontalPosition HorizontalFromEquatorial(double hour_angle, double declination,
                                            double latitude) {
    const SinCos h = SinCosOf(hour_angle);
    const SinCos d = SinCosOf(declination);
    const SinCos p = SinCosOf(latitude);
    HorizontalPosition result;
    // Meeus counts the azimuth from the south; adding pi counts it from the north.
    result.azimuth =
        ReducedRadians(std::atan2(h.sin * d.cos, h.cos * d.cos * p.sin - d.sin * p.cos) + kPi);
    result.altitude = SafeAsin(p.sin * d.sin + p.cos * d.cos * h.cos);
    return result;
}

double ParallacticAngle(double hour_angle, double declination, double latitude) {
    const SinCos h = SinCosOf(hour_angle);
    const SinCos d = SinCosOf(declination);
    const SinCos p = SinCosOf(latitude);
    // The atan2 result is returned unreduced, so the angle stays signed in -pi..pi.
    return std::atan2(h.sin * p.cos, p.sin * d.cos - p.cos * d.sin * h.cos);
}

double GreenwichMeanSiderealTime(double jd_ut) {
    // d counts days of UT from J2000; t, in Julian centuries, feeds only the small t^2 and t^3
    // terms.
    const double d = jd_ut - kJ2000;
    const double t = d / kDaysPerJulianCentury;
    // The whole days' turns are taken out before the multiplication by the
    // rate, so the large product loses nothing.
    const double wholeDays = std::floor(d);
    const double fraction = d - wholeDays;
    // Example: d = 10.75 gives wholeDays 10 and fraction 0.75. The rate times 10 is 3600 (whole
    // turns, dropped) plus 0.98564736629 times 10, so only that remainder and 360.98564736629
    // times 0.75 enter the sum.
    const double degrees = 280.46061837 + 360.98564736629 * fraction +
                           std::fmod(0.98564736629 * wholeDays, 360.0) + 0.000387933 * t * t -
                           t * t * t / 38710000.0;
    // The sum can lie outside 0..360, so it is reduced into one turn before conversion.
    return RadiansOfDegrees(degrees);
}

double GreenwichApparentSiderealTime(double jd_ut, double delta_psi, double true_obliquity) {
    // Adding the equation of the equinoxes can carry the time past a turn, so the sum is reduced
    // again.
    return ReducedRadians(GreenwichMeanSiderealTime(jd_ut) + delta_psi * std::cos(true_obliquity));
}

}  // namespace ephemeris
