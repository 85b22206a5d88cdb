#include "app/display/show_position_lines.h"

#include <gtest/gtest.h>

#include "display_fixture.h"

namespace display {
namespace {

// Meeus's example 47.a, 12 April 1992 at 0h: RA 134.68 degrees, Dec +13.77.
TEST(ShowPositionLines, WritesRightAscensionAndDeclination) {
    const DisplayFixture fixture("UTC");
    WindowTexts texts;
    ShowPositionLines(UniversalInstant(Ut(1992, 4, 12, 0, 0)), fixture.Context(), texts);
    EXPECT_EQ(texts.lblRA.toStdString(), "RA:  8h 58.73m");
    EXPECT_EQ(texts.lblDec.toStdString(), "Dec: +13\u00B0 46.1'");
    // The degree sign is one character, not two bytes read as Latin-1.
    EXPECT_EQ(texts.lblDec.indexOf(QChar(0x00B0)), 8);
}

// Without a valid instant the engine returns -1.0, which as text would read
// like a real position ("23h 56.00m").
TEST(ShowPositionLines, AnInstantOutsideTheCalendarHasNoPosition) {
    for (const datetime::DayStamp stamp :
         {datetime::DayStamp{-1, 3600}, datetime::DayStamp{datetime::kLastDay + 1, 0}}) {
        const DisplayFixture fixture("UTC");
        WindowTexts texts;
        ShowPositionLines(UniversalInstant(stamp), fixture.Context(), texts);
        EXPECT_EQ(texts.lblRA.toStdString(), "RA: none (outside the valid dates)");
        EXPECT_EQ(texts.lblDec.toStdString(), "Dec: none (outside the valid dates)");
    }
}

}  // namespace
}  // namespace display
