/*
 * Writes a phase's one or two Universal instants as local date-and-time text, each converted with
 * the zone at its own moment, and records their local days for the phase-name check.
 */
#include "app/display/format_event_pair.h"

#include "app/display/local_time_text.h"

namespace display {

namespace {

QString EventText(datetime::DayStamp local, const DisplayContext& context) {
    return LocalDateText(local.Day, context) + QStringLiteral(" @ ") +
           LocalTimeText(local.Secs, context);
}

}  // namespace

FormattedEventPair FormatEventPair(const astro::EventPair& pair, const DisplayContext& context) {
    FormattedEventPair result;
    // With no first instant the second is never read: the line is just "(none)" and both days stay
    // -1.
    if (pair.First.Day == datetime::kNoDay) {
        result.Line = QStringLiteral("(none)");
        return result;
    }
    const datetime::DayStamp first = LocalStampOf(pair.First, context.Zone);
    result.FirstEventDay = first.Day;
    result.Line = EventText(first, context);
    if (pair.Second.Day == datetime::kNoDay) {
        result.Line += QStringLiteral(" local time");
        return result;
    }
    const datetime::DayStamp second = LocalStampOf(pair.Second, context.Zone);
    result.SecondEventDay = second.Day;
    result.Line += QStringLiteral("   -   ") + EventText(second, context);
    return result;
}

}  // namespace display
