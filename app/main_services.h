// What the main window takes from its surroundings: the local time zone, the
// user's locale, the place of the preference store and the clock. The program
// uses the defaults and says when the system's zone setting was not
// understood; tests pass a named zone and locale, a temporary store and a
// fixed clock.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <functional>

#include "platform/system_time_zone.h"

struct MainServices {
    QTimeZone Zone = platform::SystemTimeZoneOrUtc();
    QLocale Locale = QLocale::system();
    // The preference store's file; empty means its default place.
    QString RegistryPath;
    // The present instant, as UTC or any other zone: the window makes it local with
    // `Zone`, the zone that turns the picked local time back into Universal
    // Time, so that the two never disagree.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTimeUtc(); };
    // Shown once in the status bar at start when not empty: the system's
    // zone setting was not understood (platform::ReadSystemTimeZone).
    QString ZoneNotice;
};
