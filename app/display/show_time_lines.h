// The lines of the cycle's instant itself: the local zone's name, and the
// Universal Time date and clock time in the status bar.
#pragma once

#include "app/display/display_routine.h"

namespace display {

// lblLocalTime: the zone's display name at the local instant.
void ShowZoneName(const CycleInstant& instant, const DisplayContext& context, WindowTexts& texts,
                  const MoonEphemeris& ephemeris = MoonEphemeris());

// StatusBar0: "UDate: " and the date in the locale's short date format;
// StatusBar1: "UTime: " and hh, the time separator, mm (seconds dropped, not
// rounded). The time of day is first rounded to the millisecond: 10:59:59.9996
// is 11:00, and a value that rounds up to midnight is 0h of the next day. Any
// date is shown, also outside 1600..3999.
void ShowUniversalTime(const CycleInstant& instant, const DisplayContext& context,
                       WindowTexts& texts, const MoonEphemeris& ephemeris = MoonEphemeris());

}  // namespace display
