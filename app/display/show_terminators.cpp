#include "app/display/show_terminators.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <string>

#include "co_longitude/co_longitude.h"
#include "co_longitude/fixed_point_text.h"
#include "co_longitude/tables.h"
#include "co_longitude/terminator_text.h"
#include "datetime/date_time_value.h"

namespace display {

namespace {

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

void ShowTerminators(datetime::TDateTime universalTime, const platform::UserFormatSettings& formats,
                     bool integerDegrees, WindowTexts& texts) {
    // The time of day is rounded to the millisecond before the fields are
    // taken: 10:59:59.9996 is 11:00, and a value that rounds up to midnight
    // is 0h of the next day, for the panels and the tables alike.
    const datetime::DecodedDateTime ut = datetime::DecodeDateTime(universalTime);
    // From the day count rather than the calendar fields, so that the panel
    // also shows a date outside 1600..3999 (30 December 1899 is Julian Day
    // number 2415019).
    constexpr qint64 kJulianDayOfEpoch = 2415019;
    const QDate date = QDate::fromJulianDay(ut.DaysSinceEpoch + kJulianDayOfEpoch);

    texts.StatusPanels[0] =
        QStringLiteral("UDate: ") + formats.Locale.toString(date, formats.ShortDateFormat);
    // Seconds are dropped, not rounded.
    texts.StatusPanels[1] = QStringLiteral("UTime: ") + TwoDigits(ut.Hour) + formats.TimeSeparator +
                            TwoDigits(ut.Minute);

    const auto figures =
        co_longitude::CoLongitudeByTables(ut.Year, ut.Month, ut.DayOfMonth, ut.Hour);
    if (!figures) {
        texts.lblMTerm.clear();
        texts.lblETerm.clear();
        texts.StatusPanels[2] = QStringLiteral("Valid %1-%2")
                                    .arg(co_longitude::kFirstYear)
                                    .arg(co_longitude::kLastYear);
        return;
    }

    const std::string separator = formats.DecimalSeparator.toStdString();
    texts.lblMTerm = QStringLiteral("Sunrise Terminator: ") +
                     QString::fromStdString(co_longitude::TerminatorText(
                         figures->SunriseTerminator, integerDegrees, separator));
    texts.lblETerm = QStringLiteral(" Sunset Terminator: ") +
                     QString::fromStdString(co_longitude::TerminatorText(
                         figures->SunsetTerminator, integerDegrees, separator));
    const QString coLongitude = QString::fromStdString(
        co_longitude::FixedPointText(figures->CoLongitude, integerDegrees ? 0 : 1, separator));
    texts.StatusPanels[2] = QStringLiteral("Selvar: ") + coLongitude;
    texts.Caption = QStringLiteral("Selvar: ") + coLongitude;
}

}  // namespace display
