// The figures shown for a window the search found: the Sun's height over
// the point and the colongitude at its ends, the Moon's highest altitude in
// it and the illuminated fraction at its middle, all from the engine's full
// evaluation.
#pragma once

#include "planner/terminator_search.h"
#include "planner/window_search.h"

namespace planner {

TerminatorWindow WindowFigures(const TerminatorSearch& search, const TimeWindow& window);

// The Moon's highest topocentric altitude (degrees) over [fromJd, toJd] at
// a place: hourly samples, then two parabolas through the best and its
// neighbours, the top found to within seconds.
double MoonAltitudeMaxDeg(double fromJd, double toJd, double longitudeDeg, double latitudeDeg);

}  // namespace planner
