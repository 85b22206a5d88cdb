// Rising and setting of the Moon (or any body given three daily positions)
// on one UT day (Meeus, Astronomical Algorithms, 2nd ed., chapter 15: the
// hour angle eq. 15.1, the day fractions of transit, rise and set eq. 15.2,
// refined by interpolation eq. 3.3; the Moon's standard altitude
// 0.7275 parallax - 0 deg 34').
//
// Time scale: UT, the Moon's positions taken with UT for TT.
// Accuracy, measured against the Swiss Ephemeris' rise and set of the upper
// limb with standard refraction over 1989-2050 (scripts/accuracy): at places
// from 34 S to 52.5 N within 13 s for 95% of the events and 31 s at most (a
// refinement stops once its correction is below 43.2 s); at 65 N within 33 s
// for 95%. Against the reference's first rise and set of each UT day (2880
// fields, 1990-2025, latitudes to 72 deg; scripts/accuracy/measure-rise-set.sh)
// 99.8% of the fields name the same event within 5 minutes: where the Moon
// skims the horizon beyond 65 deg the three daily samples can put a time
// minutes off, and rarely the refinement of one event settles on the other's
// crossing within 0.1 deg of h0. Times are cut to the whole second.
#pragma once

#include <cstdint>
#include <optional>

#include "astro/time_base.h"

namespace astro {

// Codes that stand in a RiseSetTimes field instead of a time.
inline constexpr std::int32_t kNeverRises = -2;   // below the standard altitude all day
inline constexpr std::int32_t kCircumpolar = -3;  // above it all day
inline constexpr std::int32_t kDayOutOfRange = -4;
inline constexpr std::int32_t kNoEventOnDay = -5;  // this kind of event does not happen that day

// Seconds after 0h UT of the requested day, or a negative code. Each field
// is either a valid DaySeconds or a negative code; -2, -3 and -4 stand in
// both fields, -5 in the field of the event that the day lacks (the other
// field may hold a time or -5 too).
struct RiseSetTimes {
    std::int32_t Rise = kDayOutOfRange;
    std::int32_t Set = kDayOutOfRange;

    friend bool operator==(const RiseSetTimes&, const RiseSetTimes&) = default;
};

// A body's right ascension and declination at 0h UT, degrees.
struct EquatorialSample {
    double RA = 0.0;
    double Dec = 0.0;
};

// Makes the three right ascensions increase through 0h: for the middle and
// then the last sample, 360 degrees are added when the sample before it (as
// already unwrapped) is greater. Declinations are left alone.
void UnwrapRightAscensions(EquatorialSample& before, EquatorialSample& on, EquatorialSample& after);

// Rise and set on `day` from the positions at 0h UT of the day before, the
// day and the day after (right ascensions unwrapped so that they increase),
// the observer's longitude and latitude (degrees, east and north positive)
// and the standard altitude h0 in degrees; Meeus chapter 15.
//
// Each event is first refined by the book's method. The refined fraction m
// is kept when 0 <= m < 1 and the interpolated body stands within 0.1 deg of
// h0 there; its seconds are trunc(m x 86400). Otherwise the interpolated
// altitude is sampled at m = k/144 (k = 0..144), the first sample pair that
// crosses h0 the event's way (upwards for a rise, downwards for a set) is
// halved 40 times and the middle of the last interval gives the seconds; a
// day without such a crossing gives -5 in that field. When the declination
// at 0h says the body stays below (-2) or above (-3) h0 all day, both
// events are scanned so, and the code stands only if neither is found.
// Times are therefore always crossings on the day asked for (to about a
// second of the interpolated motion), never a neighbouring day's event.
//
// Non-finite input gives -2 in both fields; a day outside 0..876581 (no
// sidereal time) gives -4 in both.
RiseSetTimes RiseSetCore(DayNumber day, EquatorialSample before, EquatorialSample on,
                         EquatorialSample after, double longitude, double latitude, double h0);

// RiseSetCore run on samples and h0 known to within `angleBound` and
// `h0Bound` degrees (rise_set.cpp runs the same steps on enclosures,
// enclosure.h): the times RiseSetCore gives for every samples and h0 within
// those bounds of the given ones, or nothing where a decision of the rule
// (the test of the declination at 0h, the stopping test of a refinement,
// the acceptance within 0.1 deg of h0, a sign test of the scan, the cut to
// whole seconds) could go either way over the bounds; nothing too for
// input RiseSetCore would refuse.
std::optional<RiseSetTimes> SettledRiseSetCore(DayNumber day, EquatorialSample before,
                                               EquatorialSample on, EquatorialSample after,
                                               double longitude, double latitude, double h0,
                                               double angleBound, double h0Bound);

// Moonrise and moonset on a UT day at the observer's place; -4 in both
// fields when the day before or after is not a valid day.
RiseSetTimes MoonriseMoonset(DayNumber day, double longitude, double latitude);

// MoonriseMoonset's times, bit for bit, mostly without its cost: the three
// positions come from the double path (moon_position_in_double.h), and the
// rule runs on them through SettledRiseSetCore with the double path's
// proven bounds; where it settles nothing, MoonriseMoonset runs (on about
// 2% of days and places, 1600-3999: mostly days with a scan, whose last
// halvings lie closer to h0 than any bound).
RiseSetTimes MoonriseMoonsetForTexts(DayNumber day, double longitude, double latitude);

// The same with other bounds (degrees) than the proven ones, for tests of
// the fallback.
RiseSetTimes MoonriseMoonsetForTexts(DayNumber day, double longitude, double latitude,
                                     double angleBound, double parallaxBound);

}  // namespace astro
