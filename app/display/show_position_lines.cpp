#include "app/display/show_position_lines.h"

#include "astro/moon_position.h"
#include "astro/sky_text.h"

void ShowPositionLines(datetime::DayStamp universal, WindowTexts& texts) {
    if (!astro::IsValidDayStamp(universal)) {
        texts.lblRA = QStringLiteral("RA: none (outside the valid dates)");
        texts.lblDec = QStringLiteral("Dec: none (outside the valid dates)");
        return;
    }
    astro::SkyPosition position;
    astro::MoonPosition(universal, position);
    texts.lblRA =
        QStringLiteral("RA: ") + QString::fromStdString(astro::RightAscensionText(position.RA));
    texts.lblDec =
        QStringLiteral("Dec: ") + QString::fromStdString(astro::DeclinationText(position.Dec));
}
