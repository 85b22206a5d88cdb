/*
 * Reads the locale's formats and derives both the date picture and the date caption from their
 * short date format; both must come after the reading, since each reads the new format.
 */
#include "app/display/locale_formats.h"

namespace display {

QString LocalDateCaption(const platform::UserFormatSettings& formats) {
    return QStringLiteral("Local Date: (") + formats.ShortDateFormat + QStringLiteral(")");
}

void SetUpLocaleFormats(const QLocale& locale, platform::UserFormatSettings& formats,
                        QString& datePicture, WindowTexts& texts) {
    formats = platform::ReadUserFormatSettings(locale);
    datePicture = platform::ChooseDatePicture(formats.ShortDateFormat);
    texts.lblDate = LocalDateCaption(formats);
}

}  // namespace display
