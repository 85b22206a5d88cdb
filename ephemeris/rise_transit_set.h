// Moonrise, the Moon's upper meridian passage and moonset at a place, every
// one that falls in an interval of UT that the caller gives (a local
// calendar date of the caller's time zone turned into UT: the engine knows
// no zones).
// Rise and set: the Moon's upper limb at a true topocentric altitude of -34'
// (the almanac's horizon, refraction included in the -34'), found by
// bracketing and root-finding on the precise altitude (chapters 47, 22, 40,
// 13 of Meeus, Astronomical Algorithms, 2nd ed.; not the three-point
// interpolation of chapter 15). The Moon's apparent geocentric position is
// sampled at Chebyshev nodes over the interval and interpolated (well under
// 0.1" from the direct computation), and every event is solved to 0.01 s on
// that. Transit: the topocentric local hour angle passing 0. At high
// latitudes an interval can hold none of a kind or two.
// Accuracy against a brute-force scan of a JPL-based ephemeris over
// 1900-2100 at latitudes up to 69.7: 3.8 s at most (0.5 s for 95%).
#pragma once

#include <array>

#include "ephemeris/topocentric.h"

namespace ephemeris {

enum class MoonEventKind { Rise, Transit, Set };

struct MoonEvent {
    MoonEventKind kind = MoonEventKind::Rise;
    double jd_ut = 0.0;
};

struct MoonEvents {
    // The events in time order; only the first `count` are filled.
    std::array<MoonEvent, 12> events{};
    int count = 0;
    // False when the interval was longer than kMaxEventInterval and only its
    // first kMaxEventInterval days were searched.
    bool whole_interval = true;
};

// The longest interval searched, in days.
inline constexpr double kMaxEventInterval = 2.0;

// Every rise, transit and set with begin <= time < end (Julian Days of UT).
// An empty or invalid interval (NaN, end <= begin) gives no event.
MoonEvents MoonEventsBetween(double jd_ut_begin, double jd_ut_end, const Place& place);

// The first event of a kind in the list, or nullptr.
const MoonEvent* FirstOf(const MoonEvents& events, MoonEventKind kind);

}  // namespace ephemeris
