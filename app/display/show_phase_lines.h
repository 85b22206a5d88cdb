// The phase block of the main window: the phase name and the lines of New
// Moon, First Quarter, Full Moon and Last Quarter in the month.
#pragma once

#include "app/display/display_context.h"
#include "app/display/moon_ephemeris.h"
#include "app/display/window_texts.h"
#include "datetime/types.h"

namespace display {

// universal: the instant of the cycle in Universal Time; its UT date chooses
// the month of the events. pickedLocalDay: the day of the date the user
// picked; on the local date of an event the phase name becomes the event's
// name, later phases overriding earlier ones. Writes lblNewMoon, lblFirstQtr,
// lblFullMoon, lblLastQtr and then lblMoonPhase. An instant the engine does
// not cover has no phase fraction: its name is "Unknown Moon".
void ShowPhaseLines(datetime::DayStamp universal, datetime::DayNumber pickedLocalDay,
                    const DisplayContext& context, WindowTexts& texts,
                    const MoonEphemeris& ephemeris = MoonEphemeris());

// The same from the engine's results: the signed illuminated fraction and
// the month's events.
void WritePhaseLines(double phaseFraction, const MonthPhaseEvents& events,
                     datetime::DayNumber pickedLocalDay, const DisplayContext& context,
                     WindowTexts& texts);

}  // namespace display
