// Every figure of one instant; see observing_details.h.
#include "ephemeris/observing_details.h"

#include <cmath>

#include "ephemeris/geocentric_sky.h"
#include "ephemeris/illumination.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/phases.h"
#include "ephemeris/sun_position.h"

namespace ephemeris {

namespace {

double Degrees(double radians) {
    return radians * kDegreesPerRadian;
}

}  // namespace

ObservingDetails ObservingDetailsAt(double jd_ut, const Place& place) {
    // Full precision. Every later figure starts from this one sky, so the Moon's series and the
    // nutation run once per call.
    const GeocentricSky sky = GeocentricSkyAt(jd_ut);
    const MoonOrientation& orientation = sky.orientation;
    ObservingDetails d;
    d.jd_ut = jd_ut;
    d.delta_t_s = sky.instant.delta_t_s;

    // The Sun's distance is taken in km from the equatorial position, because
    // sky.sun_ecliptic.distance is in AU. The point is moved to the mean-Earth frame before it is
    // reported.
    const SelenographicPoint subSolar = ToMeanEarthFrame(
        SubSolarPoint(sky.sun_ecliptic.longitude, sky.sun.distance, sky.moon_ecliptic.longitude,
                      sky.moon_ecliptic.latitude, sky.moon_ecliptic.distance, orientation));
    d.colongitude_deg = Degrees(Colongitude(subSolar));
    d.subsolar_longitude_deg = Degrees(subSolar.longitude);
    d.subsolar_latitude_deg = Degrees(subSolar.latitude);

    const SelenographicPoint subEarth = ToMeanEarthFrame(
        SubViewerPoint(sky.moon_ecliptic.longitude, sky.moon_ecliptic.latitude, orientation));
    d.libration_longitude_deg = Degrees(subEarth.longitude);
    d.libration_latitude_deg = Degrees(subEarth.latitude);
    d.axis_position_angle_deg =
        Degrees(AxisPositionAngle(sky.moon.right_ascension, subEarth.latitude, orientation));

    const Illumination light = IlluminationOf(sky.moon, sky.sun);
    d.illuminated_fraction = light.illuminated_fraction;
    d.phase_angle_deg = Degrees(light.phase_angle);
    d.elongation_deg = Degrees(light.elongation);
    d.bright_limb_angle_deg = Degrees(BrightLimbAngle(sky.moon, sky.sun));
    // Both instants are Julian Days of UT, so the difference is the age in days.
    d.age_days = jd_ut - PreviousNewMoonUt(jd_ut);

    d.ra_deg = Degrees(sky.moon.right_ascension);
    d.dec_deg = Degrees(sky.moon.declination);
    d.distance_km = sky.moon.distance;
    // Example: at 384400 km, asin(1737.4 / 384400) ≈ 0.259°.
    d.semidiameter_deg = Degrees(std::asin(kMoonRadiusKm / sky.moon.distance));

    // At the place, sea level.
    const Place seaLevel{place.longitude_deg, place.latitude_deg, 0.0};
    const ObserverGeocentric observer = ObserverGeocentricOf(seaLevel);
    const double latitude = place.latitude_deg * kRadiansPerDegree;
    // Adding the longitude means east longitudes count positive.
    const double localSiderealTime =
        sky.apparent_sidereal_time + place.longitude_deg * kRadiansPerDegree;
    // The scale 1/6378.14 per km puts the km distances into units of the Earth's equatorial
    // radius.
    const EquatorialPosition moon = TopocentricFromGeocentric(sky.moon, observer, localSiderealTime,
                                                              1.0 / kEarthEquatorialRadiusKm);
    const EquatorialPosition sun = TopocentricFromGeocentric(sky.sun, observer, localSiderealTime,
                                                             1.0 / kEarthEquatorialRadiusKm);
    d.topocentric_ra_deg = Degrees(moon.right_ascension);
    d.topocentric_dec_deg = Degrees(moon.declination);
    d.topocentric_distance_km = moon.distance;
    d.topocentric_semidiameter_deg = Degrees(std::asin(kMoonRadiusKm / moon.distance));

    // Hour angle = local sidereal time - topocentric right ascension. It is not reduced here; only
    // its sine and cosine enter the conversions.
    const double moonHourAngle = localSiderealTime - moon.right_ascension;
    const HorizontalPosition moonSky =
        HorizontalFromEquatorial(moonHourAngle, moon.declination, latitude);
    d.altitude_deg = Degrees(moonSky.altitude);
    d.azimuth_deg = Degrees(moonSky.azimuth);
    d.parallactic_angle_deg = Degrees(ParallacticAngle(moonHourAngle, moon.declination, latitude));

    const HorizontalPosition sunSky = HorizontalFromEquatorial(
        localSiderealTime - sun.right_ascension, sun.declination, latitude);
    d.sun_altitude_deg = Degrees(sunSky.altitude);
    d.sun_azimuth_deg = Degrees(sunSky.azimuth);
    // The class follows from the Sun's topocentric altitude in degrees, without refraction.
    d.sky = SkyClassOf(d.sun_altitude_deg);

    // The libration and the axis as seen from the place: the topocentric
    // direction of the Moon in ecliptic coordinates of date.
    const EclipticAngles topocentric =
        EclipticFromEquatorial(moon.right_ascension, moon.declination, sky.nutation.true_obliquity);
    const SelenographicPoint subObserver =
        ToMeanEarthFrame(SubViewerPoint(topocentric.longitude, topocentric.latitude, orientation));
    d.topocentric_libration_longitude_deg = Degrees(subObserver.longitude);
    d.topocentric_libration_latitude_deg = Degrees(subObserver.latitude);
    d.topocentric_axis_position_angle_deg =
        Degrees(AxisPositionAngle(moon.right_ascension, subObserver.latitude, orientation));
    // Uses the topocentric Moon and Sun, so the parallax moves the bright limb as seen from the
    // place.
    d.topocentric_bright_limb_angle_deg = Degrees(BrightLimbAngle(moon, sun));
    return d;
}

}  // namespace ephemeris
