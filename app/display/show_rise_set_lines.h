// The moonrise and moonset lines of the main window.
#pragma once

#include "app/display/display_routine.h"
#include "astro/rise_set.h"
#include "datetime/types.h"

namespace display {

// Rise and set of the Moon on the Universal Time day of the instant at the
// stored longitude and latitude, shown at their local times and dates:
// "Moonrise: hh:mm  -  date" and "Moonset:  hh:mm  -  date". Each line is
// written from its own field; a field holding a code instead of a time says
// so ("Moonrise: none (below the horizon all day)" and the like, and for a
// day that lacks the event "Moonrise: none on dd/mm/yyyy UT" with the UT day
// in the date picture), so no line keeps a time from another day. A
// longitude or latitude that is no finite number gives "none (no valid
// place)" in both lines without asking the engine.
void ShowRiseSetLines(const CycleInstant& instant, const DisplayContext& context,
                      WindowTexts& texts, const MoonEphemeris& ephemeris = MoonEphemeris());

// The two lines from the rise and set of UT day `universalDay` as the engine
// gave them; each field on its own.
void WriteRiseSetLines(datetime::DayNumber universalDay, astro::RiseSetTimes times,
                       const DisplayContext& context, WindowTexts& texts);

}  // namespace display
