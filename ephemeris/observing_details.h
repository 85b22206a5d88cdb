// Every figure of the Moon at one instant and one place, apart from rise,
// transit and set (rise_transit_set.h) and the next phases (phases.h): one
// call, the mean arguments and the Sun computed once. Angles in degrees,
// time in days; the instant is a Julian Day of UT (civil time taken as UT1).
// Meeus, Astronomical Algorithms, 2nd ed., chapters 10-14, 22, 25, 40, 47,
// 48, 49 and 53; each field names its own. Accuracy: the README's table.
#pragma once

#include "ephemeris/sky_class.h"
#include "ephemeris/topocentric.h"

namespace ephemeris {

struct ObservingDetails {
    double jd_ut = 0.0;
    double delta_t_s = 0.0;  // TT - UT, seconds (chapter 10, the project's table)

    // The Sun seen from the Moon (chapter 53).
    double colongitude_deg = 0.0;         // 0..360, 90 less the sub-solar longitude
    double subsolar_longitude_deg = 0.0;  // -180..180
    double subsolar_latitude_deg = 0.0;   // -90..90

    // The point of the Moon facing the Earth's centre: optical plus physical
    // libration (chapter 53), and the position angle of the axis.
    double libration_longitude_deg = 0.0;  // -180..180 (within about +-8)
    double libration_latitude_deg = 0.0;   // within about +-7
    double axis_position_angle_deg = 0.0;  // 0..360, from north through east

    // The same facing the observer (topocentric), for drawing the Moon as seen.
    double topocentric_libration_longitude_deg = 0.0;
    double topocentric_libration_latitude_deg = 0.0;
    double topocentric_axis_position_angle_deg = 0.0;

    // Illumination (chapter 48), geocentric unless said otherwise.
    double illuminated_fraction = 0.0;   // 0..1
    double phase_angle_deg = 0.0;        // 0..180
    double elongation_deg = 0.0;         // 0..180
    double bright_limb_angle_deg = 0.0;  // 0..360, from north through east
    double topocentric_bright_limb_angle_deg = 0.0;
    double age_days = 0.0;  // since the last New Moon (chapter 49)

    // Apparent geocentric position, true equator and equinox of date
    // (chapters 47, 22, 13).
    double ra_deg = 0.0;  // 0..360
    double dec_deg = 0.0;
    double distance_km = 0.0;  // centre to centre
    double semidiameter_deg = 0.0;

    // Seen from the place at sea level (chapter 40) and on its sky (chapters
    // 13, 14): the Moon's centre, no refraction.
    double topocentric_ra_deg = 0.0;
    double topocentric_dec_deg = 0.0;
    double topocentric_distance_km = 0.0;
    double topocentric_semidiameter_deg = 0.0;
    double altitude_deg = 0.0;
    double azimuth_deg = 0.0;            // 0..360, from north through east
    double parallactic_angle_deg = 0.0;  // -180..180, chapter 14

    // The Sun at the place: its centre, topocentric, no refraction.
    double sun_altitude_deg = 0.0;
    double sun_azimuth_deg = 0.0;
    SkyClass sky = SkyClass::Day;
};

// The place's height is ignored (sea level). NaN or infinite input gives NaN
// figures; the engine never throws.
ObservingDetails ObservingDetailsAt(double jd_ut, const Place& place);

}  // namespace ephemeris
