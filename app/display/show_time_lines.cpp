#include "app/display/show_time_lines.h"

#include <QChar>
#include <QDate>

#include "datetime/date_time_value.h"

namespace display {

namespace {

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

void ShowZoneName(const CycleInstant& instant, const DisplayContext& /*context*/,
                  WindowTexts& texts, const MoonEphemeris& /*ephemeris*/) {
    texts.lblLocalTime = instant.ZoneName;
}

void ShowUniversalTime(const CycleInstant& instant, const DisplayContext& context,
                       WindowTexts& texts, const MoonEphemeris& /*ephemeris*/) {
    const datetime::DecodedDateTime ut = datetime::DecodeDateTime(instant.Universal);
    // From the day count rather than the calendar fields, so that a date
    // outside 1600..3999 shows as well.
    const QDate date = QDate::fromJulianDay(ut.DaysSinceEpoch + datetime::kDateTimeEpochJulianDay);
    const platform::UserFormatSettings& formats = context.Formats;
    texts.StatusBar0 =
        QStringLiteral("UDate: ") + formats.Locale.toString(date, formats.ShortDateFormat);
    texts.StatusBar1 = QStringLiteral("UTime: ") + TwoDigits(ut.Hour) + formats.TimeSeparator +
                       TwoDigits(ut.Minute);
}

}  // namespace display
