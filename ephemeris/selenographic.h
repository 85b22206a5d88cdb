// The Moon's orientation and the selenographic coordinates of the points
// below the Earth, the observer and the Sun. Meeus, Astronomical Algorithms,
// 2nd ed., chapter 53: the optical libration (eq. 53.1), the physical
// libration rho, sigma, tau and its effect (53.2), the position angle of the
// axis (53.3), the Sun's selenographic position and colongitude. Time scale:
// TT. Selenographic longitudes count positive toward Mare Crisium (east).
// Accuracy, in the mean-Earth frame (ToMeanEarthFrame), against a JPL-based
// Sun and Moon with the IAU rotation model of the Moon over 1900-2100:
// colongitude 0.004 degree at most, sub-solar latitude and libration 0.006.
#pragma once

#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/nutation.h"

namespace ephemeris {

// What fixes the Moon's orientation at one instant, radians.
struct MoonOrientation {
    double node = 0.0;                  // Omega, the mean ascending node of the orbit
    double argument_of_latitude = 0.0;  // F
    double rho = 0.0;                   // physical libration in inclination
    double sigma = 0.0;                 // physical libration in the node (times sin I)
    double tau = 0.0;                   // physical libration in longitude
    double delta_psi = 0.0;             // nutation in longitude
    double true_obliquity = 0.0;
};

// The physical libration series and the angles they go with.
// t in Julian centuries of TT from J2000.0.
MoonOrientation MoonOrientationAt(double t, const FundamentalArguments& arguments,
                                  const ArgumentMultiples& multiples, const Nutation& nutation);

// A point on the Moon, selenographic, radians: longitude -pi..pi, latitude.
struct SelenographicPoint {
    double longitude = 0.0;
    double latitude = 0.0;
};

// The selenographic points below are those of chapter 53 as printed; the
// figures the engine hands out go through ToMeanEarthFrame first.

// A point of chapter 53's frame in the Moon's mean-Earth / polar-axis frame
// (that of lunar maps and of the IAU rotation model): a fixed rotation of
// 81" measured against the IAU model (see selenographic.cpp).
SelenographicPoint ToMeanEarthFrame(const SelenographicPoint& point);

// The point of the Moon's surface that faces a viewer who sees the Moon at
// the apparent ecliptic longitude and latitude given (equinox of date):
// optical plus physical libration. From the Earth's centre this is the
// libration in longitude and latitude; from a place, its topocentric form.
SelenographicPoint SubViewerPoint(double apparent_longitude, double latitude,
                                  const MoonOrientation& orientation);

// The sub-solar point from the Sun's apparent longitude (radians) and
// distance (km) and the Moon's apparent geocentric ecliptic position (km):
// the Moon's heliocentric direction of chapter 53 put into SubViewerPoint.
SelenographicPoint SubSolarPoint(double sun_apparent_longitude, double sun_distance_km,
                                 double moon_apparent_longitude, double moon_latitude,
                                 double moon_distance_km, const MoonOrientation& orientation);

// The position angle of the Moon's axis of rotation (eq. 53.3), radians
// 0..2 pi, measured from the north through the east at the Moon's apparent
// right ascension; `libration_latitude` is the sub-viewer latitude of the
// same viewer.
double AxisPositionAngle(double right_ascension, double libration_latitude,
                         const MoonOrientation& orientation);

// The colongitude of the Sun, 90 degrees less the sub-solar longitude,
// radians 0..2 pi.
double Colongitude(const SelenographicPoint& sub_solar);

// The Sun's altitude over a point of the Moon, from the sub-solar point:
// the angle between the local horizon and the Sun's centre, radians.
double SunAltitudeOverPoint(const SelenographicPoint& sub_solar, const SelenographicPoint& point);

}  // namespace ephemeris
