// The phase block of the main window: the phase name and the lines of New
// Moon, First Quarter, Full Moon and Last Quarter in the month.
#pragma once

#include "app/display/display_routine.h"
#include "datetime/types.h"

namespace display {

// The phase fraction at the instant's Universal Time stamp, and the events
// of the calendar month of its UT date, in local time. On the picked local
// day of an event the phase name becomes the event's name, later phases
// overriding earlier ones. Writes lblNewMoon, lblFirstQtr, lblFullMoon,
// lblLastQtr and then lblMoonPhase. An instant the engine does not cover has
// no phase fraction: its name is "Unknown Moon".
void ShowPhaseLines(const CycleInstant& instant, const DisplayContext& context, WindowTexts& texts,
                    const MoonEphemeris& ephemeris = MoonEphemeris());

// The same from the engine's results: the signed illuminated fraction and
// the month's events.
void WritePhaseLines(double phaseFraction, const MonthPhaseEvents& events,
                     datetime::DayNumber pickedLocalDay, const DisplayContext& context,
                     WindowTexts& texts);

}  // namespace display
