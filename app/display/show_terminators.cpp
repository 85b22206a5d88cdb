/*
 * Turns the instant's Universal Time date and hour into co-longitude figures from the tables, then
 * writes them as the two terminator lines, the third status panel and the window caption. When the
 * tables give no figures, the terminator lines are cleared and the status panel names the covered
 * years. The ephemeris is not used; the context supplies only the decimals preference and the
 * separator.
 */
#include "app/display/show_terminators.h"

#include <QString>
#include <string>

#include "co_longitude/co_longitude.h"
#include "co_longitude/fixed_point_text.h"
#include "co_longitude/tables.h"
#include "co_longitude/terminator_text.h"
#include "datetime/date_time_value.h"

namespace display {

void ShowTerminators(const CycleInstant& instant, const DisplayContext& context, WindowTexts& texts,
                     const MoonEphemeris& /*ephemeris*/) {
    const datetime::DecodedDateTime ut = datetime::DecodeDateTime(instant.Universal);
    // Only the whole hour is passed, so every instant within the same UT hour gives the same
    // figures.
    const auto figures =
        co_longitude::CoLongitudeByTables(ut.Year, ut.Month, ut.DayOfMonth, ut.Hour);
    if (!figures) {
        texts.lblMTerm.clear();
        texts.lblETerm.clear();
        texts.StatusBar2 = QStringLiteral("Valid %1-%2")
                               .arg(co_longitude::kFirstYear)
                               .arg(co_longitude::kLastYear);
        return;
    }

    const bool integerDegrees = context.Preferences.IntegerDegrees;
    const std::string separator = context.Formats.DecimalSeparator.toStdString();
    texts.lblMTerm = QStringLiteral("Sunrise Terminator: ") +
                     QString::fromStdString(co_longitude::TerminatorText(
                         figures->SunriseTerminator, integerDegrees, separator));
    texts.lblETerm = QStringLiteral(" Sunset Terminator: ") +
                     QString::fromStdString(co_longitude::TerminatorText(
                         figures->SunsetTerminator, integerDegrees, separator));
    const QString coLongitude = QString::fromStdString(
        co_longitude::FixedPointText(figures->CoLongitude, integerDegrees ? 0 : 1, separator));
    texts.StatusBar2 = QStringLiteral("Selvar: ") + coLongitude;
    texts.Caption = QStringLiteral("Selvar: ") + coLongitude;
}

}  // namespace display
