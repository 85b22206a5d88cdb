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

// Fills the settings from a locale (the system's by default): the short date
// format as the locale gives it, the separators found in its short date and
// time formats, and its decimal point.
UserFormatSettings ReadUserFormatSettings(const QLocale& locale = QLocale::system());

// The first character between two fields of a Qt date format (d, M, y) or
// time format (h, H, m, s) that is neither a letter, a blank, a directional
// mark nor a quote; "/" (dates) or ":" (times) when there is none, as in the
// C locale's "d MMM yyyy".
QString DateSeparatorOf(const QString& dateFormat);
QString TimeSeparatorOf(const QString& timeFormat);

// "dd/mm/yyyy", "mm/dd/yyyy" or "yyyy/mm/dd": the first of the letters d, m
// and y (either case, outside quoted text) decides, which for the usual
// formats is the first character; "dd/mm/yyyy" when there is none.
QString ChooseDatePicture(const QString& shortDateFormat);

}  // namespace platform
