#include "app/display/show_phase_lines.h"

#include <gtest/gtest.h>

#include "display_fixture.h"

namespace display {
namespace {

const datetime::DayStamp kNone{-1, -1};
const astro::EventPair kNoEvent{kNone, kNone};

// One month of events written by hand; London summer time begins on 28 March.
const MonthPhaseEvents kMarch2021{{
    {Ut(2021, 3, 13, 10, 22), kNone},
    {Ut(2021, 3, 21, 14, 41), kNone},
    {Ut(2021, 3, 1, 6, 0), Ut(2021, 3, 28, 18, 49)},
    {Ut(2021, 3, 6, 1, 31), kNone},
}};

TEST(WritePhaseLines, EachPhaseLineGoesToItsOwnLabel) {
    const DisplayFixture fixture("Europe/London");
    WindowTexts texts;
    WritePhaseLines(0.3, kMarch2021, Day(2021, 3, 10), fixture.Context(), texts);
    EXPECT_EQ(texts.lblNewMoon.toStdString(), "13/03/2021 @ 10:22 local time");
    EXPECT_EQ(texts.lblFirstQtr.toStdString(), "21/03/2021 @ 14:41 local time");
    EXPECT_EQ(texts.lblFullMoon.toStdString(), "01/03/2021 @ 06:00   -   28/03/2021 @ 19:49");
    EXPECT_EQ(texts.lblLastQtr.toStdString(), "06/03/2021 @ 01:31 local time");
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Waxing Crescent");
}

struct PhaseNameCase {
    const char* Title;
    double Fraction;
    datetime::DayNumber PickedLocalDay;
    const char* PhaseName;
};

const PhaseNameCase kNameCases[] = {
    {"exactly 0.5", 0.5, Day(2021, 3, 10), "Waxing Crescent"},
    {"exactly 1", 1.0, Day(2021, 3, 10), "Waxing Gibbous"},
    {"exactly 0", 0.0, Day(2021, 3, 10), "Waning Crescent"},
    {"exactly -0.5", -0.5, Day(2021, 3, 10), "Waning Gibbous"},
    {"exactly -1", -1.0, Day(2021, 3, 10), "Unknown Moon"},
    {"the New Moon's local date", 0.0, Day(2021, 3, 13), "New Moon "},
    {"the First Quarter's local date", 0.5, Day(2021, 3, 21), "First Quarter"},
    {"the first Full Moon's local date", 1.0, Day(2021, 3, 1), "Full Moon "},
    {"the second Full Moon's local date", 1.0, Day(2021, 3, 28), "Full Moon "},
    {"the Last Quarter's local date", -0.5, Day(2021, 3, 6), "Last Quarter "},
    {"an override also replaces Unknown Moon", -1.0, Day(2021, 3, 28), "Full Moon "},
    {"the day after an event", 1.0, Day(2021, 3, 29), "Waxing Gibbous"},
    {"a picked day the calendar does not cover", 0.3, -1, "Waxing Crescent"},
};

TEST(WritePhaseLines, ThePhaseNameOrTheNameOfTheEventOnThePickedDate) {
    const DisplayFixture fixture("Europe/London");
    for (const PhaseNameCase& c : kNameCases) {
        SCOPED_TRACE(c.Title);
        WindowTexts texts;
        WritePhaseLines(c.Fraction, kMarch2021, c.PickedLocalDay, fixture.Context(), texts);
        EXPECT_EQ(texts.lblMoonPhase.toStdString(), c.PhaseName);
    }
}

TEST(WritePhaseLines, AMonthWithoutAPhaseShowsNoneAndNeverOverrides) {
    const DisplayFixture fixture("Europe/London");
    const MonthPhaseEvents events{{kNoEvent, kNoEvent, kNoEvent, kNoEvent}};
    WindowTexts texts;
    WritePhaseLines(0.7, events, Day(2021, 3, 10), fixture.Context(), texts);
    for (const QString& line :
         {texts.lblNewMoon, texts.lblFirstQtr, texts.lblFullMoon, texts.lblLastQtr}) {
        EXPECT_EQ(line.toStdString(), "(none)");
    }
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Waxing Gibbous");
}

// Two phases never share a local date in the sky, but the rule must hold:
// the one handled later gives the name.
TEST(WritePhaseLines, ALaterPhaseOverridesAnEarlierOne) {
    const DisplayFixture fixture("Europe/London");
    const MonthPhaseEvents events{{
        {Ut(2021, 3, 13, 1, 0), kNone},
        {Ut(2021, 3, 13, 5, 0), kNone},
        {Ut(2021, 3, 13, 9, 0), kNone},
        {Ut(2021, 3, 14, 9, 0), kNone},
    }};
    WindowTexts texts;
    WritePhaseLines(0.1, events, Day(2021, 3, 13), fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Full Moon ");
}

// A phase instant shortly after 0h UT lies on the previous local date west
// of Greenwich: the name follows the local date, not the UT date.
TEST(WritePhaseLines, TheOverrideFollowsTheLocalDateOfTheEvent) {
    const DisplayFixture fixture("America/Los_Angeles");
    WindowTexts texts;
    WritePhaseLines(-0.45, kMarch2021, Day(2021, 3, 5), fixture.Context(), texts);
    EXPECT_EQ(texts.lblLastQtr.toStdString(), "05/03/2021 @ 17:31 local time");
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Last Quarter ");

    WritePhaseLines(-0.45, kMarch2021, Day(2021, 3, 6), fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Waning Crescent");
}

// With the engine: the month of the events, their local times and the name.
struct EngineCase {
    const char* Title;
    const char* Zone;
    datetime::DayStamp Universal;
    datetime::DayNumber PickedLocalDay;
    const char* NewMoon;
    const char* FirstQuarter;
    const char* FullMoon;
    const char* LastQuarter;
    const char* PhaseName;
};

// The lines as the engine gives them, in the zone's local time by the tz
// database. Checked against PyEphem 4.1: every instant lies 0.5 to 2 minutes
// after PyEphem's (the engine's instants come TT - UT late, phase_times.h),
// e.g. the full moons of 1 and 31 August 2023 at 18:31:36 and 01:35:33 UT.
// clang-format off
const EngineCase kEngineCases[] = {
    {"two full moons; evening of the second one's date", "Europe/London", Ut(2023, 8, 31, 21, 0), Day(2023, 8, 31), "16/08/2023 @ 10:39 local time", "24/08/2023 @ 10:58 local time", "01/08/2023 @ 19:32   -   31/08/2023 @ 02:36", "08/08/2023 @ 11:29 local time", "Full Moon "},
    {"hours before the full moon on its date", "Europe/London", Ut(2023, 8, 1, 5, 0), Day(2023, 8, 1), "16/08/2023 @ 10:39 local time", "24/08/2023 @ 10:58 local time", "01/08/2023 @ 19:32   -   31/08/2023 @ 02:36", "08/08/2023 @ 11:29 local time", "Full Moon "},
    {"the day before a full moon", "Europe/London", Ut(2023, 8, 30, 11, 0), Day(2023, 8, 30), "16/08/2023 @ 10:39 local time", "24/08/2023 @ 10:58 local time", "01/08/2023 @ 19:32   -   31/08/2023 @ 02:36", "08/08/2023 @ 11:29 local time", "Waxing Gibbous"},
    {"February 2018 has no full moon", "Europe/London", Ut(2018, 2, 10, 12, 0), Day(2018, 2, 10), "15/02/2018 @ 21:06 local time", "23/02/2018 @ 08:10 local time", "(none)", "07/02/2018 @ 15:55 local time", "Waning Crescent"},
    {"last evening of July west of Greenwich: UT is in August", "America/Los_Angeles", Ut(2019, 8, 1, 4, 0), Day(2019, 7, 31), "31/07/2019 @ 20:13   -   30/08/2019 @ 03:38", "07/08/2019 @ 10:32 local time", "15/08/2019 @ 05:30 local time", "23/08/2019 @ 07:57 local time", "New Moon "},
    {"the same local date earlier: UT is still in July", "America/Los_Angeles", Ut(2019, 7, 31, 19, 0), Day(2019, 7, 31), "02/07/2019 @ 12:17 local time", "09/07/2019 @ 03:55 local time", "16/07/2019 @ 14:39 local time", "24/07/2019 @ 18:19 local time", "Waning Crescent"},
};
// clang-format on

TEST(ShowPhaseLines, LinesOfTheUniversalMonthInLocalTime) {
    for (const EngineCase& c : kEngineCases) {
        SCOPED_TRACE(c.Title);
        const DisplayFixture fixture(c.Zone);
        WindowTexts texts;
        ShowPhaseLines(UniversalInstant(c.Universal, c.PickedLocalDay), fixture.Context(), texts);
        EXPECT_EQ(texts.lblNewMoon.toStdString(), c.NewMoon);
        EXPECT_EQ(texts.lblFirstQtr.toStdString(), c.FirstQuarter);
        EXPECT_EQ(texts.lblFullMoon.toStdString(), c.FullMoon);
        EXPECT_EQ(texts.lblLastQtr.toStdString(), c.LastQuarter);
        EXPECT_EQ(texts.lblMoonPhase.toStdString(), c.PhaseName);
    }
}

}  // namespace

namespace {

// The engine gives a fraction of 0 for an instant it does not cover, which
// would read "Waning Crescent".
TEST(ShowPhaseLines, AnInstantOutsideTheCalendarHasAnUnknownPhase) {
    const DisplayFixture fixture("Asia/Tokyo");
    WindowTexts texts;
    ShowPhaseLines(UniversalInstant({-1, 54000}, Day(1600, 1, 1)), fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Unknown Moon");
    EXPECT_EQ(texts.lblNewMoon.toStdString(), "(none)");
    EXPECT_EQ(texts.lblLastQtr.toStdString(), "(none)");
}

}  // namespace
}  // namespace display
