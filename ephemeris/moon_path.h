// The Moon's apparent geocentric path over a span of up to a few days,
// sampled with the full series at Chebyshev nodes and interpolated: for the
// searches that need the Moon at hundreds of instants (rise, transit and
// set). Interpolated is the rectangular position (equator and equinox of
// date, km) and the equation of the equinoxes; with kNodes nodes over 2.2
// days the interpolation stays below 0.01" (checked in the tests).
#pragma once

#include <array>

#include "ephemeris/coordinates.h"

namespace ephemeris {

class MoonPath {
  public:
    static constexpr int kNodes = 14;

    // The span [begin, end] in Julian Days of UT; end > begin.
    MoonPath(double jd_ut_begin, double jd_ut_end);

    struct Sample {
        double x = 0.0;  // km, toward the true equinox of date
        double y = 0.0;
        double z = 0.0;                      // km, toward the true north pole of date
        double equation_of_equinoxes = 0.0;  // radians
    };

    Sample At(double jd_ut) const;

  private:
    static constexpr std::size_t kComponents = 4;
    double middle_ = 0.0;
    double half_span_ = 1.0;
    std::array<std::array<double, kNodes>, kComponents> coefficients_{};
};

}  // namespace ephemeris
