// The right ascension and declination lines of the main window.
#pragma once

#include "app/display/moon_ephemeris.h"
#include "app/display/window_texts.h"
#include "datetime/types.h"

namespace display {

// The Moon's geocentric position at `universal`: "RA: " + hours and minutes,
// "Dec: " + degrees and minutes. For an instant the engine does not cover
// (its position holds the -1.0 sentinels, which would read as a real
// position) both lines say "none (outside the valid dates)".
void ShowPositionLines(datetime::DayStamp universal, WindowTexts& texts,
                       const MoonEphemeris& ephemeris = MoonEphemeris());

}  // namespace display
