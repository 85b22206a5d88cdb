// The local time zone: display names, offsets and conversions between local
// time and Universal Time, on the system's tz database through QTimeZone.
#pragma once

#include <QString>
#include <QTimeZone>
#include <stdexcept>
#include <string>

#include "datetime/types.h"

namespace platform {

// Raised for a local time inside the period skipped when the clocks go
// forward. The message names the local date and time.
class ELocalTimeInvalid : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The system's zone, or UTC on a machine whose zone setting names no zone
// the tz database knows.
QTimeZone SystemTimeZoneOrUtc();

class LocalTimeZone {
  public:
    // The system's zone (SystemTimeZoneOrUtc).
    LocalTimeZone();
    // A named zone, as tests and the report pass it.
    explicit LocalTimeZone(QTimeZone zone);

    const QTimeZone& Zone() const { return zone_; }

    // The zone's long name for the offset in force at a local time: the
    // daylight name in daylight time, the standard name otherwise. A local
    // time that occurs twice counts as the later occurrence (standard time).
    // Throws ELocalTimeInvalid for a skipped local time.
    QString DisplayName(datetime::TDateTime local) const;

    // Offset from UTC at a local time in whole seconds, east positive, by the
    // same rules. Throws ELocalTimeInvalid for a skipped local time.
    int OffsetSeconds(datetime::TDateTime local) const;

    // local - offset, moved at millisecond resolution. Throws as above.
    datetime::TDateTime LocalToUniversal(datetime::TDateTime local) const;

    // Universal Time to local time; never fails.
    datetime::TDateTime UniversalToLocal(datetime::TDateTime universal) const;

  private:
    QTimeZone zone_;
};

}  // namespace platform
