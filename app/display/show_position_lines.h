// The right ascension and declination lines of the main window.
#pragma once

#include "app/display/display_routine.h"

namespace display {

// The Moon's geocentric position at the instant's Universal Time stamp:
// "RA: " + hours and minutes, "Dec: " + degrees and minutes. For an instant
// the engine does not cover (its position holds the -1.0 sentinels, which
// would read as a real position) both lines say "none (outside the valid
// dates)".
void ShowPositionLines(const CycleInstant& instant, const DisplayContext& context,
                       WindowTexts& texts, const MoonEphemeris& ephemeris = MoonEphemeris());

}  // namespace display
