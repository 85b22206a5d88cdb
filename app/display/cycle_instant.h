// The instant of one recalculation cycle in every form the display routines
// read it, made once per cycle from the picked local date and time with one
// search of the zone's rules.
#pragma once

#include <QString>

#include "datetime/types.h"
#include "platform/local_time_zone.h"

namespace display {

struct CycleInstant {
    // The local instant: the picked date's whole days plus the picked time's
    // fraction of a day.
    datetime::TDateTime Local = 0.0;
    // The day of the picked date; on the local date of a principal phase the
    // phase name becomes that phase's. -1 outside 1600..3999.
    datetime::DayNumber PickedLocalDay = datetime::kNoDay;
    datetime::TDateTime Universal = 0.0;
    // The Universal Time as a day and whole seconds (the fraction dropped);
    // the engine's instant.
    datetime::DayStamp UniversalStamp;
    // The zone's display name at the local instant (daylight or standard).
    QString ZoneName;
};

// The local instant of a cycle: the whole days of the picked date plus the
// fractional day of the picked time (both floored, so dates before 1899 join
// the same way as later ones).
datetime::TDateTime JoinPickedDateTime(datetime::TDateTime pickedDate,
                                       datetime::TDateTime pickedTime);

// Throws platform::ELocalTimeInvalid for a local time the zone skips (the
// hour lost when the clocks go forward).
CycleInstant MakeCycleInstant(datetime::TDateTime pickedDate, datetime::TDateTime pickedTime,
                              const platform::LocalTimeZone& zone);

}  // namespace display
