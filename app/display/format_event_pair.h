// One line of the phase block: the local date and time of one or two
// instants of a principal phase in the month.
#pragma once

#include <QString>

#include "app/display/display_context.h"
#include "astro/phase_times.h"
#include "datetime/types.h"

namespace display {

struct FormattedEventPair {
    QString Line;
    // The local days of the instants just written; -1 where there was none.
    datetime::DayNumber FirstEventDay = datetime::kNoDay;
    datetime::DayNumber SecondEventDay = datetime::kNoDay;
};

// "(none)" for an empty pair; "date @ hh:mm local time" for one instant;
// "date @ hh:mm   -   date @ hh:mm" for two. Each instant is turned into
// local time with the offset in force at its own moment.
FormattedEventPair FormatEventPair(const astro::EventPair& pair, const DisplayContext& context);

}  // namespace display
