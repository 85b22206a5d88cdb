#include "app/display/show_rise_set_lines.h"

#include <cstdint>

#include "app/display/local_time_text.h"
#include "astro/rise_set.h"

namespace {

QString NoEventText(std::int32_t code) {
    switch (code) {
        case astro::kNeverRises:
            return QStringLiteral("none (below the horizon all day)");
        case astro::kCircumpolar:
            return QStringLiteral("none (above the horizon all day)");
        case astro::kDayOutOfRange:
            return QStringLiteral("none (outside the valid dates)");
        default:
            return QStringLiteral("none");
    }
}

// prefix + "hh:mm  -  date" for a time of the UT day, or the reason for none.
QString EventLine(const QString& prefix, datetime::DayNumber universalDay, std::int32_t field,
                  const DisplayContext& context) {
    if (field < 0) {
        return prefix + NoEventText(field);
    }
    const datetime::DayStamp local = LocalStampOf({universalDay, field}, context.Zone);
    return prefix + LocalTimeText(local.Secs, context) + QStringLiteral("  -  ") +
           LocalDateText(local.Day, context);
}

}  // namespace

void ShowRiseSetLines(datetime::DayStamp universal, const DisplayContext& context,
                      WindowTexts& texts) {
    const astro::RiseSetTimes times = astro::MoonriseMoonset(
        universal.Day, context.Preferences.Longitude, context.Preferences.Latitude);
    texts.lblMoonRise = EventLine(QStringLiteral("Moonrise: "), universal.Day, times.Rise, context);
    texts.lblMoonSet = EventLine(QStringLiteral("Moonset:  "), universal.Day, times.Set, context);
}
