// What stands on the terminator tonight: the named features over which the
// Sun is low (rising or setting) while the Moon is high enough in a dark
// enough sky at the observer's place, on the side of the Moon that faces
// the observer then (the far side's features cannot be seen).
#pragma once

#include <span>
#include <vector>

#include "ephemeris/sky_class.h"
#include "planner/lunar_feature.h"
#include "planner/terminator_search.h"
#include "planner/window_search.h"

namespace planner {

struct TonightSearch {
    double LongitudeDeg = 0.0;  // the observer's place, east and north positive
    double LatitudeDeg = 0.0;
    double MoonAltitudeMinDeg = 15.0;
    ephemeris::SkyClass Sky = ephemeris::SkyClass::NauticalTwilight;
    double SunHeightMinDeg = 0.0;  // over the feature
    double SunHeightMaxDeg = 6.0;
    double MinDiameterKm = 20.0;
    // The stretch of night to look in, Julian Days of UT (the program takes
    // the evening's noon to the next, or now to the next noon).
    double FromJd = 0.0;
    double ToJd = 0.0;
};

struct TonightFeature {
    const LunarFeature* Feature = nullptr;
    Lighting Side = Lighting::Sunrise;
    // While the Sun stands in the band over it within an observing window.
    double StartJd = 0.0;
    double EndJd = 0.0;
    double SunHeightStartDeg = 0.0;
    double SunHeightEndDeg = 0.0;
};

struct TonightList {
    // The Moon high enough in a dark enough sky; empty when it never is.
    std::vector<TimeWindow> ObservingWindows;
    // Largest first, then by name; a feature appears once for each stretch
    // of one side of its day (almost always once).
    std::vector<TonightFeature> Features;
};

// The features of the list at least MinDiameterKm across that stand in the
// band, on the side facing the observer, during the night's observing
// windows. The windows' edges are found
// to a second; the features' stretches to a few seconds.
TonightList FindTonight(std::span<const LunarFeature> features, const TonightSearch& search);

}  // namespace planner
