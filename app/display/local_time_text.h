// Universal Time instants of the engine shown as local dates and times with
// the window's date picture and the locale's separators.
#pragma once

#include <QString>

#include "app/display/display_context.h"
#include "datetime/types.h"

namespace display {

// The local day and seconds of a Universal Time stamp (seconds cut, not
// rounded). The zone's Universal-to-local conversion never fails.
datetime::DayStamp LocalStampOf(datetime::DayStamp universal, const platform::LocalTimeZone& zone);

// A local day written with the date picture and the date separator.
QString LocalDateText(datetime::DayNumber day, const DisplayContext& context);

// A local time of day as "hh:mm" with the time separator.
QString LocalTimeText(datetime::DaySeconds seconds, const DisplayContext& context);

}  // namespace display
