#include "app/display/show_rise_set_lines.h"

#include <cmath>
#include <cstdint>

#include "app/display/local_time_text.h"

namespace display {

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
    if (field == astro::kNoEventOnDay) {
        // The day without this event is the UT day, written as every date
        // of the window is.
        return prefix + QStringLiteral("none on ") + LocalDateText(universalDay, context) +
               QStringLiteral(" UT");
    }
    if (field < 0) {
        return prefix + NoEventText(field);
    }
    const datetime::DayStamp local = LocalStampOf({universalDay, field}, context.Zone);
    return prefix + LocalTimeText(local.Secs, context) + QStringLiteral("  -  ") +
           LocalDateText(local.Day, context);
}

}  // namespace

void WriteRiseSetLines(datetime::DayNumber universalDay, astro::RiseSetTimes times,
                       const DisplayContext& context, WindowTexts& texts) {
    texts.lblMoonRise = EventLine(QStringLiteral("Moonrise: "), universalDay, times.Rise, context);
    texts.lblMoonSet = EventLine(QStringLiteral("Moonset:  "), universalDay, times.Set, context);
}

void ShowRiseSetLines(const CycleInstant& instant, const DisplayContext& context,
                      WindowTexts& texts, const MoonEphemeris& ephemeris) {
    const double longitude = context.Preferences.Longitude;
    const double latitude = context.Preferences.Latitude;
    // A stored coordinate that is no number (a damaged settings file) places
    // the observer nowhere: the engine is not asked, and the lines say why.
    if (!std::isfinite(longitude) || !std::isfinite(latitude)) {
        texts.lblMoonRise = QStringLiteral("Moonrise: none (no valid place)");
        texts.lblMoonSet = QStringLiteral("Moonset:  none (no valid place)");
        return;
    }
    const datetime::DayNumber day = instant.UniversalStamp.Day;
    WriteRiseSetLines(day, ephemeris.RiseSet(day, longitude, latitude), context, texts);
}

}  // namespace display
