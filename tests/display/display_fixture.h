// What the display tests hand the routines: a named zone, hand-made locale
// formats, a date picture and preferences, and short ways to write instants.
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include "app/display/cycle_instant.h"
#include "app/display/display_context.h"
#include "datetime/calendar.h"
#include "datetime/date_time_value.h"
#include "datetime/types.h"
#include "platform/display_preferences.h"
#include "platform/local_time_zone.h"
#include "platform/user_format_settings.h"

namespace display {

struct DisplayFixture {
    explicit DisplayFixture(const char* zoneId, QString datePicture = QStringLiteral("dd/mm/yyyy"),
                            QString dateSeparator = QStringLiteral("/"),
                            QString timeSeparator = QStringLiteral(":"))
        : Zone(QTimeZone(zoneId)),
          Formats{QStringLiteral("dd/MM/yyyy"), std::move(dateSeparator), std::move(timeSeparator),
                  QStringLiteral("."), QLocale::c()},
          DatePicture(std::move(datePicture)) {}

    DisplayContext Context() const { return {Zone, Formats, DatePicture, Preferences}; }

    platform::LocalTimeZone Zone;
    platform::UserFormatSettings Formats;
    QString DatePicture;
    platform::DisplayPreferences Preferences{true, platform::kDefaultLongitude,
                                             platform::kDefaultLatitude};
};

inline datetime::DayNumber Day(int year, int month, int day) {
    return datetime::DMYToDayNumber(day, month, year);
}

// An instant of Universal Time.
inline datetime::DayStamp Ut(int year, int month, int day, int hour, int minute, int second = 0) {
    return {Day(year, month, day), hour * 3600 + minute * 60 + second};
}

// A cycle's instant as the routines after the zone's step read it: the
// Universal Time as a stamp and the picked local day.
inline CycleInstant UniversalInstant(datetime::DayStamp universal,
                                     datetime::DayNumber pickedLocalDay = datetime::kNoDay) {
    CycleInstant instant;
    instant.PickedLocalDay = pickedLocalDay;
    instant.Universal = datetime::DayStampToDateTime(universal);
    instant.UniversalStamp = universal;
    return instant;
}

// The same from a Universal Time value, which may hold fractions of a second.
inline CycleInstant UniversalInstant(datetime::TDateTime universal) {
    CycleInstant instant;
    instant.Universal = universal;
    instant.UniversalStamp = {datetime::DateTimeToDayNumber(universal),
                              datetime::DateTimeToDaySeconds(universal)};
    return instant;
}

}  // namespace display
