/*
 * Converts the engine's Universal stamps to local stamps through the zone, and writes local days
 * and seconds as text, passing the QString settings to the std::string datetime routines.
 */
#include "app/display/local_time_text.h"

#include "datetime/date_time_value.h"
#include "datetime/picture_text.h"

namespace display {

datetime::DayStamp LocalStampOf(datetime::DayStamp universal, const platform::LocalTimeZone& zone) {
    // The stamp goes through TDateTime for the zone's shift, then splits back into a day and whole
    // seconds.
    const datetime::TDateTime local =
        zone.UniversalToLocal(datetime::DayStampToDateTime(universal));
    return {datetime::DateTimeToDayNumber(local), datetime::DateTimeToDaySeconds(local)};
}

QString LocalDateText(datetime::DayNumber day, const DisplayContext& context) {
    return QString::fromStdString(datetime::DayNumberToText(
        context.DatePicture.toStdString(), day, context.Formats.DateSeparator.toStdString()));
}

QString LocalTimeText(datetime::DaySeconds seconds, const DisplayContext& context) {
    return QString::fromStdString(
        datetime::DaySecondsToText("hh:mm", seconds, context.Formats.TimeSeparator.toStdString()));
}

}  // namespace display
