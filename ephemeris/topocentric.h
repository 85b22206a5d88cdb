// Positions seen from a place on the Earth's surface rather than from its
// centre. Meeus, Astronomical Algorithms, 2nd ed., chapter 11 (the observer's
// geocentric coordinates rho sin phi', rho cos phi' on the IAU 1976
// ellipsoid) and chapter 40 (topocentric right ascension, declination and
// distance; computed here as the difference of the two geocentric vectors,
// which is exactly eq. 40.2 and 40.3 and gives the distance too).
#pragma once

#include "ephemeris/coordinates.h"

namespace ephemeris {

// An observer's place: geographic longitude (east positive) and latitude
// (north positive) in degrees, height above sea level in metres.
struct Place {
    double longitude_deg = 0.0;
    double latitude_deg = 0.0;
    double height_m = 0.0;
};

// rho sin phi' and rho cos phi' (eq. 11.1 to 11.3), in Earth equatorial radii.
struct ObserverGeocentric {
    double rho_sin_phi = 0.0;
    double rho_cos_phi = 0.0;
};

ObserverGeocentric ObserverGeocentricOf(const Place& place);

// The topocentric position of a body from its geocentric one. `distance` of
// the geocentric position is in km (the Moon) or AU (the Sun), and
// `earth_radii_per_unit` says how many Earth equatorial radii one unit holds
// (1 / 6378.14 for km). local_sidereal_time in radians (apparent, of date).
EquatorialPosition TopocentricFromGeocentric(const EquatorialPosition& geocentric,
                                             const ObserverGeocentric& observer,
                                             double local_sidereal_time,
                                             double earth_radii_per_unit);

}  // namespace ephemeris
