// One recalculation cycle without a window: the picked local date and time
// become the cycle's instant through the local zone, and every display
// routine writes its lines into WindowTexts. The main window and the
// command-line report both run their cycles through here.
#pragma once

#include <QString>
#include <optional>

#include "app/display/cycle_instant.h"
#include "app/display/display_context.h"
#include "app/display/moon_ephemeris.h"
#include "app/display/window_texts.h"
#include "datetime/types.h"

namespace display {

// Runs one cycle: lblLocalTime, the Universal Time panels, the terminator
// lines, co-longitude panel and caption, the phase lines, the rise and set
// lines and the position lines. When the local time does not exist in the
// zone (the skipped hour), nothing in `texts` changes and the result is the
// message the window shows: "ELocalTimeInvalid: " + the zone's message.
// Otherwise std::nullopt. `ephemeris` answers the engine's questions; by
// default the engine itself.
std::optional<QString> RecalculateTexts(datetime::TDateTime pickedDate,
                                        datetime::TDateTime pickedTime,
                                        const DisplayContext& context, WindowTexts& texts,
                                        const MoonEphemeris& ephemeris = MoonEphemeris());

// The same cycle; on success `instant` is the instant it ran for, for what
// follows the window's lines (the Details window, the report's details).
std::optional<QString> RecalculateTexts(datetime::TDateTime pickedDate,
                                        datetime::TDateTime pickedTime,
                                        const DisplayContext& context, WindowTexts& texts,
                                        CycleInstant& instant,
                                        const MoonEphemeris& ephemeris = MoonEphemeris());

}  // namespace display
