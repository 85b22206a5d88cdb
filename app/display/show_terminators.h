// The co-longitude block of the main window: the Universal Time date and
// time in the status bar, the sunrise and sunset terminator lines, and the
// co-longitude in the status bar and the caption.
#pragma once

#include "app/display/window_texts.h"
#include "datetime/types.h"
#include "platform/user_format_settings.h"

namespace display {

// universalTime: the instant of the cycle in Universal Time. Writes
// StatusPanels[0] ("UDate: " and the date in the locale's short format) and
// StatusPanels[1] ("UTime: " and hh, the time separator, mm). Within the
// years 1989 to 2050 it then writes lblMTerm, lblETerm, StatusPanels[2] and
// Caption ("Selvar: " and the co-longitude); outside them the terminator
// lines become empty, StatusPanels[2] "Valid 1989-2050", and the caption
// keeps its text. integerDegrees: angles in whole degrees, else one decimal.
void ShowTerminators(datetime::TDateTime universalTime, const platform::UserFormatSettings& formats,
                     bool integerDegrees, WindowTexts& texts);

}  // namespace display
