// The co-longitude block of the main window: the sunrise and sunset
// terminator lines, and the co-longitude in the status bar and the caption.
#pragma once

#include "app/display/display_routine.h"

namespace display {

// From the Universal Time of the instant, its date and whole hour (the time
// of day rounded to the millisecond first, so 10:59:59.9996 is hour 11).
// Within the years 1989 to 2050 it writes lblMTerm, lblETerm, StatusBar2 and
// Caption ("Selvar: " and the co-longitude); outside them the terminator
// lines become empty, StatusBar2 "Valid 1989-2050", and the caption keeps its
// text. Angles in whole degrees or with one decimal, as the preferences say,
// with the locale's decimal separator.
void ShowTerminators(const CycleInstant& instant, const DisplayContext& context, WindowTexts& texts,
                     const MoonEphemeris& ephemeris = MoonEphemeris());

}  // namespace display
