// The one shape of every display routine: it reads the cycle's instant, the
// context and, through the ephemeris, the engine, and writes its lines into
// the texts. A routine writes only its own lines; what it leaves alone keeps
// its text.
#pragma once

#include "app/display/cycle_instant.h"
#include "app/display/display_context.h"
#include "app/display/moon_ephemeris.h"
#include "app/display/window_texts.h"

namespace display {

using DisplayRoutine = void (*)(const CycleInstant& instant, const DisplayContext& context,
                                WindowTexts& texts, const MoonEphemeris& ephemeris);

}  // namespace display
