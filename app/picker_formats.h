// Display formats of the window's pickers, taken from the user's locale.
#pragma once

#include <QLocale>
#include <QString>

// The locale's short date format, as the date picker shows it, with a
// two-digit year shown (and typed) with four digits.
QString DatePickerFormat(const QLocale& locale);

// The locale's time with seconds, as the time picker shows it: the locale's
// long time format without its time-zone field (a picker holds no zone), so
// "h:mm:ss AP t" gives "h:mm:ss AP" and "HH:mm:ss (t)" gives "HH:mm:ss".
QString TimePickerFormat(const QLocale& locale);
