#include "app/display/show_time_lines.h"

#include <gtest/gtest.h>

#include "app/display/show_terminators.h"
#include "app/display/window_lines.h"
#include "display_fixture.h"

namespace display {
namespace {

// The names of the lines whose texts differ between two sets of texts.
std::vector<std::string> ChangedLines(const WindowTexts& before, const WindowTexts& after) {
    std::vector<std::string> changed;
    for (const WindowLine& line : kWindowLines) {
        if (before.*line.Text != after.*line.Text) {
            changed.emplace_back(line.Name);
        }
    }
    return changed;
}

TEST(ShowZoneName, WritesTheZonesNameOfTheInstant) {
    const DisplayFixture fixture("Europe/Berlin");
    CycleInstant instant = UniversalInstant(Ut(2021, 3, 5, 13, 23));
    instant.ZoneName = QStringLiteral("Central European Standard Time");
    WindowTexts texts;
    ShowZoneName(instant, fixture.Context(), texts);
    EXPECT_EQ(texts.lblLocalTime.toStdString(), "Central European Standard Time");
}

// 5 March 2021 13:23:45 UT: the panels drop the seconds.
TEST(ShowUniversalTime, WritesTheDateAndClockTimeInTheStatusBar) {
    const DisplayFixture fixture("Europe/Berlin");
    WindowTexts texts;
    ShowUniversalTime(UniversalInstant(Ut(2021, 3, 5, 13, 23, 45)), fixture.Context(), texts);
    EXPECT_EQ(texts.StatusBar0.toStdString(), "UDate: 05/03/2021");
    EXPECT_EQ(texts.StatusBar1.toStdString(), "UTime: 13:23");
}

// Each routine writes its own lines and leaves every other one alone, so that
// the order of the routines in a cycle does not matter.
TEST(DisplayRoutines, TheTimeAndTerminatorRoutinesWriteOnlyTheirOwnLines) {
    const DisplayFixture fixture("Europe/Berlin");
    CycleInstant instant = UniversalInstant(Ut(2021, 3, 5, 13, 23));
    instant.ZoneName = QStringLiteral("zone");
    const struct {
        const char* Routine;
        DisplayRoutine Show;
        std::vector<std::string> Lines;
    } cases[] = {
        {"ShowZoneName", ShowZoneName, {"lblLocalTime"}},
        {"ShowUniversalTime", ShowUniversalTime, {"StatusBar0", "StatusBar1"}},
        {"ShowTerminators", ShowTerminators, {"Caption", "lblMTerm", "lblETerm", "StatusBar2"}},
    };
    for (const auto& c : cases) {
        const WindowTexts before;
        WindowTexts after;
        c.Show(instant, fixture.Context(), after, MoonEphemeris());
        EXPECT_EQ(ChangedLines(before, after), c.Lines) << c.Routine;
    }
}

}  // namespace
}  // namespace display
