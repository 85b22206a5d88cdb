// What the window and the report take from the user's locale once, before
// their first cycle: the formats, the date picture and the date caption.
#pragma once

#include <QLocale>
#include <QString>

#include "app/display/window_texts.h"
#include "platform/user_format_settings.h"

namespace display {

// The date caption: "Local Date: (" + the short date format + ")".
QString LocalDateCaption(const platform::UserFormatSettings& formats);

// Fills `formats` from `locale`, chooses `datePicture` from its short date
// format and writes the date caption into `texts`, in this order.
void SetUpLocaleFormats(const QLocale& locale, platform::UserFormatSettings& formats,
                        QString& datePicture, WindowTexts& texts);

}  // namespace display
