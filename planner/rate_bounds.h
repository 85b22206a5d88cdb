// How fast the figures the planner searches on can change: the bounds that
// let the window search stride without jumping over a window. Each is the
// largest rate (per day) or curvature (per day squared) the precise engine
// shows, found by sampling 1900-2100 and latitudes 0-89 degrees, with a
// margin of 1-5 %; the comments give the reason behind each figure.
// Altitudes enter as sines: sin h is smooth where h has a kink (a body
// through the zenith), and the conditions compare it with the sine of the
// limit, which is the same test.
#pragma once

#include <cmath>

namespace planner::bounds {

// The Sun's colongitude: 360 degrees a synodic month (12.19 degrees a day
// on average), 0.6 % either way as the Moon's orbital speed and the
// Earth's vary; measured 12.121 to 12.255. Degrees per day.
inline constexpr double kColongitudeRate = 12.35;
// The sub-solar latitude swings +-1.54 degrees over an eclipse year, with a
// monthly ripple; measured up to 0.0414 degrees a day and 0.0042 per day
// squared.
inline constexpr double kSubsolarLatitudeRate = 0.045;
inline constexpr double kSubsolarLatitudeCurvature = 0.005;

// The sine of the Sun's altitude over a point of the Moon at selenographic
// latitude b: sin b0 sin b + cos b0 cos b cos(l - l0). Its rate is at most
// the colongitude's times cos b, plus the sub-solar latitude's; the
// curvature and the third derivative follow the colongitude's rate squared
// and cubed (radians). Measured at b = 0, 45, 80 and 89.5 degrees.
inline double PointSunRate(double cosLatitude) {
    return 0.2155 * cosLatitude + 0.0008;
}
inline double PointSunCurvature(double cosLatitude) {
    return 0.0470 * cosLatitude + 0.00015;
}
inline double PointSunThirdDerivative(double cosLatitude) {
    return 0.0104 * cosLatitude + 0.00015;
}

// The sine of the Moon's topocentric altitude at a place of latitude phi:
// d(sin h)/dt = cos h dh/dt, and |dh/dt| <= cos phi |dH/dt| + |d delta/dt|;
// the hour angle runs at most 357 degrees a day (the sidereal rate less the
// Moon's motion, plus the daily swing of the parallax), the topocentric
// declination at most 10 degrees a day. The curvature follows the hour
// angle's rate squared. Measured at latitudes 0 to 89.
inline double MoonAltitudeSineRate(double cosLatitude) {
    return 6.25 * cosLatitude + 0.18;
}
inline double MoonAltitudeSineCurvature(double cosLatitude) {
    return 42.0 * cosLatitude + 0.2;
}

// The same for the Sun: the hour angle at most 360.1 degrees a day, the
// declination at most 0.41 degrees a day.
inline double SunAltitudeSineRate(double cosLatitude) {
    return 6.30 * cosLatitude + 0.01;
}
inline double SunAltitudeSineCurvature(double cosLatitude) {
    return 39.8 * cosLatitude + 0.02;
}

}  // namespace planner::bounds
