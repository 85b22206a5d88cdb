// The geocentric state of one instant; see geocentric_sky.h.
#include "ephemeris/geocentric_sky.h"

#include <cmath>

#include "ephemeris/sun_position.h"

namespace ephemeris {

// The mean arguments and their multiples are built once here and shared by the nutation, the
// Moon's orientation and the Moon's series. The nutation is computed before the orientation and
// the positions because both need it.
GeocentricSky GeocentricSkyAt(double jd_ut, SeriesPrecision precision) {
    GeocentricSky sky;
    sky.instant = InstantFromUt(jd_ut);
    const double t = sky.instant.t;
    sky.arguments = FundamentalArgumentsAt(t);
    const ArgumentMultiples multiples(sky.arguments);
    const bool full = precision == SeriesPrecision::Full;
    // Cheap mode takes the four-term nutation straight from the mean arguments. Full mode sums
    // table 22.A through the shared multiples.
    sky.nutation = full ? NutationAt(t, multiples) : ShortNutationAt(t, sky.arguments);
    sky.orientation = MoonOrientationAt(t, sky.arguments, multiples, sky.nutation);

    sky.moon_ecliptic =
        MoonEclipticPosition(sky.arguments, multiples, full ? kFullMoonSeries : kCheapMoonSeries);
    // The series gives the longitude on the mean equinox of date. Adding delta psi moves it to the
    // true equinox, and the sum is reduced again because it can fall just outside 0..2 pi.
    sky.moon_ecliptic.longitude =
        ReducedRadians(sky.moon_ecliptic.longitude + sky.nutation.delta_psi);
    sky.sun_ecliptic = SunEclipticPosition(t);
    sky.sun_ecliptic.longitude =
        ReducedRadians(sky.sun_ecliptic.longitude + sky.nutation.delta_psi);

    // Both longitudes are now on the true equinox, so the true obliquity, not the mean one, turns
    // them into equatorial positions.
    const double obliquity = sky.nutation.true_obliquity;
    sky.moon = EquatorialFromEcliptic(sky.moon_ecliptic.longitude, sky.moon_ecliptic.latitude,
                                      sky.moon_ecliptic.distance, obliquity);
    // The Sun's series distance is in AU and is scaled to km here. The Moon and the Sun then share
    // units, which IlluminationOf needs.
    sky.sun = EquatorialFromEcliptic(sky.sun_ecliptic.longitude, sky.sun_ecliptic.latitude,
                                     sky.sun_ecliptic.distance * kKmPerAu, obliquity);
    sky.apparent_sidereal_time =
        GreenwichApparentSiderealTime(jd_ut, sky.nutation.delta_psi, obliquity);
    return sky;
}

// Always uses the full nutation and the full Moon series. Only the Moon is computed, with no Sun
// and no orientation.
ApparentMoon ApparentMoonAt(double jd_ut) {
    const Instant instant = InstantFromUt(jd_ut);
    const FundamentalArguments arguments = FundamentalArgumentsAt(instant.t);
    const ArgumentMultiples multiples(arguments);
    const Nutation nutation = NutationAt(instant.t, multiples);
    const EclipticPosition moon = MoonEclipticPosition(arguments, multiples);
    ApparentMoon result;
    result.moon = EquatorialFromEcliptic(moon.longitude + nutation.delta_psi, moon.latitude,
                                         moon.distance, nutation.true_obliquity);
    // Delta psi cos epsilon is what turns the mean sidereal time into the apparent one.
    result.equation_of_equinoxes = nutation.delta_psi * std::cos(nutation.true_obliquity);
    return result;
}

}  // namespace ephemeris
