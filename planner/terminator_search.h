// When can a feature be seen near the terminator: every window in which
// the Sun stands at a chosen height over a point of the Moon (or at a
// chosen colongitude), the Moon is high enough at the observer's place and
// the sky dark enough, all at once. Runs on the precise engine's cheap
// evaluation; the figures of each window on its full one.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "ephemeris/sky_class.h"
#include "planner/window_search.h"

namespace planner {

enum class Lighting {
    Sunrise,  // the Sun's altitude over the point rising (morning)
    Sunset,   // falling (evening)
};

// A point of the Moon with the Sun at a height over it, on one side of its
// day: the low light of sunrise or sunset that throws long shadows.
struct LightingTarget {
    double LongitudeDeg = 0.0;  // selenographic, east positive
    double LatitudeDeg = 0.0;
    Lighting Side = Lighting::Sunrise;
    double SunHeightMinDeg = 0.0;  // the band of the Sun's altitude over the point
    double SunHeightMaxDeg = 6.0;
};

// Repeat illumination: the Sun at a colongitude, within a tolerance.
struct ColongitudeTarget {
    double ColongitudeDeg = 0.0;
    double ToleranceDeg = 0.0;
};

// The sub-solar latitude within a tolerance of a value, for repeat
// illumination, where the Sun's latitude changes the shadows too.
struct SubsolarLatitudeLimit {
    double LatitudeDeg = 0.0;
    double ToleranceDeg = 0.0;
};

struct TerminatorSearch {
    std::variant<LightingTarget, ColongitudeTarget> Target;
    std::optional<SubsolarLatitudeLimit> SubsolarLatitude;
    // The observer's place (degrees, east and north positive) and sky.
    double LongitudeDeg = 0.0;
    double LatitudeDeg = 0.0;
    double MoonAltitudeMinDeg = 15.0;  // topocentric, the Moon's centre
    ephemeris::SkyClass Sky = ephemeris::SkyClass::NauticalTwilight;  // at least this dark
    // The range searched, Julian Days of UT.
    double FromJd = 0.0;
    double ToJd = 0.0;
    std::size_t MaxWindows = 0;  // stop after this many; 0 for no limit
};

struct TerminatorWindow {
    double StartJd = 0.0;  // UT
    double EndJd = 0.0;
    // The Sun's altitude over the point; absent for a colongitude target.
    std::optional<double> SunHeightStartDeg;
    std::optional<double> SunHeightEndDeg;
    double ColongitudeStartDeg = 0.0;
    double ColongitudeEndDeg = 0.0;
    double MoonAltitudeMaxDeg = 0.0;   // the highest in the window
    double IlluminatedFraction = 0.0;  // at the window's middle
};

struct TerminatorSearchResult {
    std::vector<TerminatorWindow> Windows;  // in time order
    bool Cancelled = false;                 // then the windows found before the cancel
};

// The highest altitude of the Sun at which the sky is at least as dark as
// the class: +90 for day (no limit), -0.833, -6, -12 and -18 degrees.
double DarkSkySunAltitudeDeg(ephemeris::SkyClass sky);

// Every window of the search, each edge to a second. Windows shorter than a
// minute may be missed. Input that is not finite gives no windows.
TerminatorSearchResult FindTerminatorWindows(const TerminatorSearch& search,
                                             const SearchProgress& progress = {});

}  // namespace planner
