/*
 * Turns the picked local date and time into a cycle's instant: they are joined into one local
 * value, resolved once by the zone to Universal Time and its display name, then split into the
 * engine's day and seconds.
 */
#include "app/display/cycle_instant.h"

#include <cmath>

#include "datetime/date_time_value.h"

namespace display {

datetime::TDateTime JoinPickedDateTime(datetime::TDateTime pickedDate,
                                       datetime::TDateTime pickedTime) {
    // E.g. a date of 45000.7 and a time of 3.25 join as 45000 + 0.25 = 45000.25.
    return std::floor(pickedDate) + (pickedTime - std::floor(pickedTime));
}

CycleInstant MakeCycleInstant(datetime::TDateTime pickedDate, datetime::TDateTime pickedTime,
                              const platform::LocalTimeZone& zone) {
    CycleInstant instant;
    instant.Local = JoinPickedDateTime(pickedDate, pickedTime);
    instant.PickedLocalDay = datetime::DateTimeToDayNumber(pickedDate);
    const platform::ResolvedLocalTime resolved = zone.Resolve(instant.Local);
    instant.Universal = resolved.Universal;
    instant.UniversalStamp = {datetime::DateTimeToDayNumber(instant.Universal),
                              datetime::DateTimeToDaySeconds(instant.Universal)};
    instant.ZoneName = resolved.DisplayName;
    return instant;
}

}  // namespace display
