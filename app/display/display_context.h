// What the display routines read besides the instant: the local zone, the
// user's formats, the date picture and the stored preferences.
#pragma once

#include <QString>

#include "platform/display_preferences.h"
#include "platform/local_time_zone.h"
#include "platform/user_format_settings.h"

namespace display {

struct DisplayContext {
    const platform::LocalTimeZone& Zone;
    const platform::UserFormatSettings& Formats;
    const QString& DatePicture;  // "dd/mm/yyyy", "mm/dd/yyyy" or "yyyy/mm/dd"
    const platform::DisplayPreferences& Preferences;
};

}  // namespace display
