// One recalculation cycle without a window: the picked local date and time
// become Universal Time through the local zone, and every display routine
// writes its lines into WindowTexts. The main window and the command-line
// report both run their cycles through here.
#pragma once

#include <QString>
#include <optional>

#include "app/display/display_context.h"
#include "app/display/moon_ephemeris.h"
#include "app/display/window_texts.h"
#include "datetime/types.h"

namespace display {

// The local instant of a cycle: the whole days of the picked date plus the
// fractional day of the picked time (both floored, so dates before 1899 join
// the same way as later ones).
datetime::TDateTime JoinPickedDateTime(datetime::TDateTime pickedDate,
                                       datetime::TDateTime pickedTime);

// The date caption: "Local Date: (" + the short date format + ")".
QString LocalDateCaption(const platform::UserFormatSettings& formats);

// Runs one cycle: lblLocalTime, the terminator lines, status panels and
// caption, the phase lines, the rise and set lines and the position lines.
// When the local time does not exist in the zone (the skipped hour), nothing
// in `texts` changes and the result is the message the window shows:
// "ELocalTimeInvalid: " + the zone's message. Otherwise std::nullopt.
// `ephemeris` answers the engine's questions; by default the engine itself.
std::optional<QString> RecalculateTexts(datetime::TDateTime pickedDate,
                                        datetime::TDateTime pickedTime,
                                        const DisplayContext& context, WindowTexts& texts,
                                        const MoonEphemeris& ephemeris = MoonEphemeris());

}  // namespace display
