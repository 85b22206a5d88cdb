// What the main window takes from its surroundings: the local time zone, the
// user's locale, the place of the preference store and the clock. The program
// uses the defaults; tests pass a named zone and locale, a temporary store and
// a fixed clock.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <functional>

#include "platform/local_time_zone.h"

struct MainServices {
    QTimeZone Zone = platform::SystemTimeZoneOrUtc();
    QLocale Locale = QLocale::system();
    // The preference store's file; empty means its default place.
    QString RegistryPath;
    // The present moment as local wall-clock time in `Zone`.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
};
