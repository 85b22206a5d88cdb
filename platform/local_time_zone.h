// The local time zone: display names, offsets and conversions between local
// time and Universal Time, on the system's tz database through QTimeZone.
#pragma once

#include <QString>
#include <QTimeZone>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "datetime/types.h"
#include "platform/system_time_zone.h"

namespace platform {

// Raised for a local time inside the period skipped when the clocks go
// forward. The message names the local date and time.
class ELocalTimeInvalid : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A local time as the zone's rules read it: its Universal Time, the offset
// and the zone's name at that moment, all from one search of the rules.
struct ResolvedLocalTime {
    datetime::TDateTime Universal = 0.0;
    int OffsetSeconds = 0;
    QString DisplayName;
};

// The zone keeps the last few intervals between transitions of its rules
// that it was asked about, with their offset and display name, so that a
// recalculation asks the tz database only when an instant leaves them. The
// answers are the same as without them. Like the widgets, a zone belongs to
// one thread.
class LocalTimeZone {
  public:
    // The system's zone (SystemTimeZoneOrUtc).
    LocalTimeZone();
    // A named zone, as tests and the report pass it.
    explicit LocalTimeZone(QTimeZone zone);

    const QTimeZone& Zone() const { return zone_; }

    // DisplayName, OffsetSeconds and LocalToUniversal of one local time at
    // the cost of one. Throws ELocalTimeInvalid for a skipped local time.
    ResolvedLocalTime Resolve(datetime::TDateTime local) const;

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
    // A stretch of UTC between two transitions of the zone's rules, with the
    // one offset in force throughout.
    struct Interval {
        qint64 FromMs = 0;   // its first millisecond
        qint64 UntilMs = 0;  // the first millisecond after it
        int OffsetSeconds = 0;
    };

    // The local time as milliseconds since 1970 on its wall clock; throws
    // ELocalTimeInvalid for a value that is no date.
    static qint64 LocalMs(datetime::TDateTime local);
    // The UTC instant whose wall clock reads localMs; throws
    // ELocalTimeInvalid for a skipped local time.
    qint64 UniversalMsOf(qint64 localMs) const;
    // The interval that holds a UTC instant, from those kept or the rules.
    Interval& IntervalAt(qint64 utcMs) const;
    // The zone's long name (or abbreviation) at a UTC instant, asked of the
    // rules each time: a name kept for an interval between transitions is
    // not always the name of every instant in it (New Zealand in 1927).
    QString NameAt(qint64 utcMs) const;

    QTimeZone zone_;
    mutable std::array<Interval, 4> intervals_;
    mutable std::size_t intervalsKept_ = 0;
    mutable std::size_t nextToReplace_ = 0;
};

}  // namespace platform
