// The cheap evaluation for searches; see planner_sample.h.
#include "ephemeris/planner_sample.h"

#include "ephemeris/geocentric_sky.h"

namespace ephemeris {

// The observer's geocentric terms are computed once here from the place's longitude and latitude,
// with the Place's third field set to 0.0, so that every sample at this place reuses them.
PlannerPlace::PlannerPlace(const Place& place)
    : place_{place.longitude_deg, place.latitude_deg, 0.0},
      observer_(ObserverGeocentricOf(place_)) {}

PlannerSample PlannerSampleAt(double jd_ut, const PlannerPlace& place) {
    // One cheap geocentric sky per instant feeds both the selenographic Sun and the two altitudes
    // below.
    const GeocentricSky sky = GeocentricSkyAt(jd_ut, SeriesPrecision::Cheap);
    PlannerSample sample;
    // The sub-solar point is turned into the mean-Earth frame before the colongitude and its
    // longitude and latitude are taken from it.
    const SelenographicPoint subSolar = ToMeanEarthFrame(
        SubSolarPoint(sky.sun_ecliptic.longitude, sky.sun.distance, sky.moon_ecliptic.longitude,
                      sky.moon_ecliptic.latitude, sky.moon_ecliptic.distance, sky.orientation));
    sample.colongitude_deg = Colongitude(subSolar) * kDegreesPerRadian;
    sample.subsolar_longitude_deg = subSolar.longitude * kDegreesPerRadian;
    sample.subsolar_latitude_deg = subSolar.latitude * kDegreesPerRadian;

    // Local sidereal time adds the longitude to the apparent Greenwich sidereal time, east
    // positive: a longitude of 90 adds pi/2.
    const double lst = sky.apparent_sidereal_time + place.place().longitude_deg * kRadiansPerDegree;
    const double latitude = place.place().latitude_deg * kRadiansPerDegree;
    // The factor that turns kilometres into Earth equatorial radii for the parallax correction.
    const double radiiPerKm = 1.0 / kEarthEquatorialRadiusKm;
    const EquatorialPosition moon =
        TopocentricFromGeocentric(sky.moon, place.observer(), lst, radiiPerKm);
    const EquatorialPosition sun =
        TopocentricFromGeocentric(sky.sun, place.observer(), lst, radiiPerKm);
    // The hour angle is local sidereal time less right ascension, and the radian altitude is
    // turned into degrees.
    sample.moon_altitude_deg =
        HorizontalFromEquatorial(lst - moon.right_ascension, moon.declination, latitude).altitude *
        kDegreesPerRadian;
    sample.sun_altitude_deg =
        HorizontalFromEquatorial(lst - sun.right_ascension, sun.declination, latitude).altitude *
        kDegreesPerRadian;
    return sample;
}

// Degrees go in and come out. A point at the sub-solar point gives 90 and a point 90 degrees of
// arc from it gives 0.
double SunAltitudeOverPointDeg(double subsolar_longitude_deg, double subsolar_latitude_deg,
                               double longitude_deg, double latitude_deg) {
    const SelenographicPoint subSolar{subsolar_longitude_deg * kRadiansPerDegree,
                                      subsolar_latitude_deg * kRadiansPerDegree};
    const SelenographicPoint point{longitude_deg * kRadiansPerDegree,
                                   latitude_deg * kRadiansPerDegree};
    return SunAltitudeOverPoint(subSolar, point) * kDegreesPerRadian;
}

}  // namespace ephemeris
