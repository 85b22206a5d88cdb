// Transformations between the ecliptic, equatorial and horizontal systems and
// the sidereal time they need. Meeus, Astronomical Algorithms, 2nd ed.:
// chapter 12 (sidereal time, eq. 12.4, IAU 1982; apparent = mean + the
// equation of the equinoxes), chapter 13 (eq. 13.3 to 13.6; the azimuth here
// counts from the north through the east, not from the south as in the book)
// and chapter 14 (the parallactic angle, eq. 14.1). All angles in radians;
// exact to rounding.
#pragma once

namespace ephemeris {

struct EquatorialPosition {
    double right_ascension = 0.0;  // radians, 0..2 pi
    double declination = 0.0;      // radians
    double distance = 0.0;         // same unit as the source position
};

struct HorizontalPosition {
    double azimuth = 0.0;   // radians, 0..2 pi, from the north through the east
    double altitude = 0.0;  // radians, no refraction
};

// Eq. 13.3 and 13.4: ecliptic longitude and latitude to equatorial coordinates.
EquatorialPosition EquatorialFromEcliptic(double longitude, double latitude, double distance,
                                          double obliquity);

// Eq. 13.1 and 13.2: equatorial to ecliptic (longitude 0..2 pi, latitude).
struct EclipticAngles {
    double longitude = 0.0;
    double latitude = 0.0;
};
EclipticAngles EclipticFromEquatorial(double right_ascension, double declination, double obliquity);

// Eq. 13.5 and 13.6: local hour angle and declination to azimuth and altitude.
HorizontalPosition HorizontalFromEquatorial(double hour_angle, double declination, double latitude);

// Eq. 14.1: the parallactic angle q, the angle at the body between the
// direction to the celestial north pole and the direction to the zenith,
// positive when the zenith lies to the west of north (after meridian
// passage), radians in -pi..pi.
double ParallacticAngle(double hour_angle, double declination, double latitude);

// Eq. 12.4: Greenwich mean sidereal time at a Julian Day of UT, radians 0..2 pi.
double GreenwichMeanSiderealTime(double jd_ut);

// Greenwich apparent sidereal time: the mean time plus delta psi cos epsilon.
double GreenwichApparentSiderealTime(double jd_ut, double delta_psi, double true_obliquity);

}  // namespace ephemeris
