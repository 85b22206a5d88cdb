// The stretch of Universal Time that a local calendar date covers in a time
// zone, for the events "of the local date" (rise, transit and set).
#pragma once

#include <QDate>
#include <QTimeZone>

namespace details {

// Julian Days of UT: from the first instant whose wall clock shows the date
// up to (not including) the first that shows the next date. Usually 24 hours;
// 23 or 25 across a change of the clocks, and it starts at the end of the gap
// when the zone skips midnight. An invalid date gives NaN for both.
struct UniversalSpan {
    double BeginJd = 0.0;
    double EndJd = 0.0;
};

UniversalSpan LocalDateSpan(const QDate& date, const QTimeZone& zone);

}  // namespace details
