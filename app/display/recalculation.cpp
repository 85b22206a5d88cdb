#include "app/display/recalculation.h"

#include <cmath>

#include "app/display/show_phase_lines.h"
#include "app/display/show_position_lines.h"
#include "app/display/show_rise_set_lines.h"
#include "app/display/show_terminators.h"
#include "datetime/date_time_value.h"

namespace display {

datetime::TDateTime JoinPickedDateTime(datetime::TDateTime pickedDate,
                                       datetime::TDateTime pickedTime) {
    return std::floor(pickedDate) + (pickedTime - std::floor(pickedTime));
}

QString LocalDateCaption(const platform::UserFormatSettings& formats) {
    return QStringLiteral("Local Date: (") + formats.ShortDateFormat + QStringLiteral(")");
}

std::optional<QString> RecalculateTexts(datetime::TDateTime pickedDate,
                                        datetime::TDateTime pickedTime,
                                        const DisplayContext& context, WindowTexts& texts,
                                        const MoonEphemeris& ephemeris) {
    const datetime::TDateTime local = JoinPickedDateTime(pickedDate, pickedTime);
    QString zoneName;
    datetime::TDateTime universal = 0.0;
    try {
        zoneName = context.Zone.DisplayName(local);
        universal = context.Zone.LocalToUniversal(local);
    } catch (const platform::ELocalTimeInvalid& error) {
        // The cycle has no Universal Time of its own: it stops here and every
        // line, lblLocalTime included, keeps what it showed.
        return QStringLiteral("ELocalTimeInvalid: ") + QString::fromStdString(error.what());
    }
    texts.lblLocalTime = zoneName;

    ShowTerminators(universal, context.Formats, context.Preferences.IntegerDegrees, texts);
    const datetime::DayStamp stamp{datetime::DateTimeToDayNumber(universal),
                                   datetime::DateTimeToDaySeconds(universal)};
    ShowPhaseLines(stamp, datetime::DateTimeToDayNumber(pickedDate), context, texts, ephemeris);
    ShowRiseSetLines(stamp, context, texts, ephemeris);
    ShowPositionLines(stamp, texts, ephemeris);
    return std::nullopt;
}

}  // namespace display
