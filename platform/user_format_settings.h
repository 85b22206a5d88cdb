// The user's locale formats the window needs, read once at start.
#pragma once

#include <QLocale>
#include <QString>

namespace platform {

struct UserFormatSettings {
    QString ShortDateFormat;   // as the locale gives it, e.g. "dd/MM/yyyy"
    QString DateSeparator;     // e.g. "/"
    QString TimeSeparator;     // e.g. ":"
    QString DecimalSeparator;  // e.g. "."
    QLocale Locale;            // for month and day names a short format may hold
};

// Fills the settings from a locale (the system's by default).
UserFormatSettings ReadUserFormatSettings(const QLocale& locale = QLocale::system());

// "dd/mm/yyyy", "mm/dd/yyyy" or "yyyy/mm/dd", chosen by the order of day,
// month and year in a short date format.
QString ChooseDatePicture(const QString& shortDateFormat);

}  // namespace platform
