/*
 * Writes the Moon's right ascension and declination lines from the ephemeris position at the
 * instant's Universal Time stamp, or a fixed reason in both when that stamp fails the validity
 * check.
 */
#include "app/display/show_position_lines.h"

#include "astro/sky_text.h"
#include "astro/time_base.h"

namespace display {

void ShowPositionLines(const CycleInstant& instant, const DisplayContext& /*context*/,
                       WindowTexts& texts, const MoonEphemeris& ephemeris) {
    const datetime::DayStamp universal = instant.UniversalStamp;
    // The check comes before the ephemeris is asked, so an uncovered stamp never reaches Position,
    // and both lines are set before returning.
    if (!astro::IsValidDayStamp(universal)) {
        texts.lblRA = QStringLiteral("RA: none (outside the valid dates)");
        texts.lblDec = QStringLiteral("Dec: none (outside the valid dates)");
        return;
    }
    const astro::SkyPosition position = ephemeris.Position(universal);
    texts.lblRA =
        QStringLiteral("RA: ") + QString::fromStdString(astro::RightAscensionText(position.RA));
    texts.lblDec =
        QStringLiteral("Dec: ") + QString::fromStdString(astro::DeclinationText(position.Dec));
}

}  // namespace display
