// The system's time zone as the program uses it, and whether it was
// understood.
#pragma once

#include <QString>
#include <QTimeZone>

namespace platform {

struct SystemTimeZone {
    QTimeZone Zone;  // always valid
    // Empty when the system's setting was understood. Otherwise one line to
    // show the user, naming the setting and the zone used instead, UTC.
    QString Problem;
};

// The system's zone as Qt reads it, when it is a zone and agrees with the C
// library's reading of the same setting now and half a year on (the clock
// of the rest of the system, `date` included). A setting Qt does not know
// (TZ=Nowhere/Such, TZ=GMT+5) or reads otherwise (TZ=UTC+2 is two hours
// behind UT to the C library and ahead to Qt) gives UTC and a Problem.
SystemTimeZone ReadSystemTimeZone();

// ReadSystemTimeZone's zone, without a word about a setting not understood.
QTimeZone SystemTimeZoneOrUtc();

}  // namespace platform
