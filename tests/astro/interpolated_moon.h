// The Moon as the rise and set computation sees it: its positions at 0h UT
// of three days and the altitude interpolated between them, worked out again
// here with the plain double library functions, so that the times the engine
// reports can be checked against the curve they must cross.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "astro/moon_position.h"
#include "astro/rise_set.h"

namespace astro_test {

using astro::DayNumber;

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

inline double SinD(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
inline double CosD(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

// Altitude in degrees of a body at right ascension ra and declination dec
// (degrees) for local sidereal time lst.
inline double Altitude(double ra, double dec, double lst, double latitude) {
    const double hourAngle = lst - ra;
    return std::asin(SinD(latitude) * SinD(dec) + CosD(latitude) * CosD(dec) * CosD(hourAngle)) /
           kRadiansPerDegree;
}

// Three-point interpolation at day fraction n from the middle value.
inline double Interpolated(double y1, double y2, double y3, double n) {
    return y2 + n / 2.0 * ((y2 - y1) + (y3 - y2) + n * ((y3 - y2) - (y2 - y1)));
}

// The samples MoonriseMoonset works from, its standard altitude and the
// sidereal time at 0h of the middle day.
struct MoonSamples {
    astro::EquatorialSample before;
    astro::EquatorialSample on;
    astro::EquatorialSample after;
    double h0 = 0.0;
    double theta0 = 0.0;
};

inline MoonSamples SamplesAround(DayNumber day) {
    astro::SkyPosition p[3];
    for (int i = 0; i < 3; ++i) {
        astro::MoonPosition(astro::DayStamp{day - 1 + i, 0}, p[i]);
    }
    MoonSamples s{{p[0].RA, p[0].Dec},
                  {p[1].RA, p[1].Dec},
                  {p[2].RA, p[2].Dec},
                  0.7275 * p[1].Parallax - 0.5667,
                  astro::GreenwichSiderealTime(astro::DayStamp{day, 0})};
    astro::UnwrapRightAscensions(s.before, s.on, s.after);
    return s;
}

// The interpolated body's altitude minus h0 at day fraction n, degrees.
inline double AboveStandardAltitude(const MoonSamples& s, double longitude, double latitude,
                                    double n) {
    const double ra = Interpolated(s.before.RA, s.on.RA, s.after.RA, n);
    const double dec = Interpolated(s.before.Dec, s.on.Dec, s.after.Dec, n);
    const double lst = s.theta0 + 360.985647 * n + longitude;
    return Altitude(ra, dec, lst, latitude) - s.h0;
}

// The first second of the day at whose end the interpolated altitude has
// crossed h0 upwards (rising) or downwards, stepping second by second; none
// when it never does on the day.
inline std::optional<int> FirstCrossingSecond(const MoonSamples& s, double longitude,
                                              double latitude, bool rising) {
    double before = AboveStandardAltitude(s, longitude, latitude, 0.0);
    for (int second = 0; second < 86400; ++second) {
        const double after = AboveStandardAltitude(s, longitude, latitude, (second + 1) / 86400.0);
        if (rising ? (before < 0.0 && after >= 0.0) : (before >= 0.0 && after < 0.0)) {
            return second;
        }
        before = after;
    }
    return std::nullopt;
}

}  // namespace astro_test
