#include "app/display/recalculation.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "app/display/cycle_instant.h"
#include "app/display/locale_formats.h"
#include "app/display/window_lines.h"
#include "datetime/date_time_value.h"
#include "display_fixture.h"

namespace display {
namespace {

// The picker values of a local date and time, as TDateTime values.
datetime::TDateTime DateValue(int year, int month, int day) {
    return datetime::DayNumberToDateTime(Day(year, month, day));
}
datetime::TDateTime TimeValue(int hour, int minute) {
    return (hour * 60 + minute) / 1440.0;
}

std::vector<QString> AllTexts(const WindowTexts& texts) {
    std::vector<QString> all;
    for (const WindowLine& line : kWindowLines) {
        all.push_back(texts.*line.Text);
    }
    return all;
}

QString LongName(const char* zone, QTimeZone::TimeType type) {
    return QTimeZone(zone).displayName(type, QTimeZone::LongName, QLocale::c());
}

TEST(JoinPickedDateTime, WholeDaysOfTheDateAndTheFractionOfTheTime) {
    struct Case {
        double Date;
        double Time;
        double Local;
    };
    const Case cases[] = {
        {44260.0, 0.25, 44260.25},
        {44260.75, 0.5, 44260.5},     // the date picker's own time is dropped
        {44260.0, 3.125, 44260.125},  // the time picker's own date is dropped
        {-1.0, 0.25, -0.75},          // before 1899: 29 December 1899 at 06:00
        {-1.5, -0.75, -1.75},         // floored: 28 December 1899, 06:00
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(JoinPickedDateTime(c.Date, c.Time), c.Local) << c.Date << " " << c.Time;
    }
}

TEST(LocalDateCaption, HoldsTheShortDateFormatAsGiven) {
    platform::UserFormatSettings formats;
    formats.ShortDateFormat = QStringLiteral("M/d/yy");
    EXPECT_EQ(LocalDateCaption(formats).toStdString(), "Local Date: (M/d/yy)");
}

TEST(RecalculateTexts, FillsEveryLineFromTheUniversalTime) {
    const DisplayFixture fixture("America/Los_Angeles");
    WindowTexts texts;
    // 21:00 daylight time on 31 July 2019 is 04:00 UT on 1 August.
    const auto error =
        RecalculateTexts(DateValue(2019, 7, 31), TimeValue(21, 0), fixture.Context(), texts);
    ASSERT_FALSE(error.has_value());
    EXPECT_EQ(texts.lblLocalTime, LongName("America/Los_Angeles", QTimeZone::DaylightTime));
    EXPECT_EQ(texts.StatusBar0.toStdString(), "UDate: 01/08/2019");
    EXPECT_EQ(texts.StatusBar1.toStdString(), "UTime: 04:00");
    EXPECT_TRUE(texts.Caption.startsWith(QStringLiteral("Selvar: ")));
    // August's events in local time; the picked local date is that of the
    // New Moon (20:13 on 31 July local, 03:13 UT on 1 August; PyEphem gives
    // 03:11:54 UT, the engine's instants coming TT - UT late).
    EXPECT_EQ(texts.lblNewMoon.toStdString(), "31/07/2019 @ 20:13   -   30/08/2019 @ 03:38");
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "New Moon ");
    EXPECT_TRUE(texts.lblMoonRise.startsWith(QStringLiteral("Moonrise: ")));
    EXPECT_TRUE(texts.lblMoonSet.startsWith(QStringLiteral("Moonset:  ")));
    EXPECT_TRUE(texts.lblRA.startsWith(QStringLiteral("RA: ")));
    EXPECT_TRUE(texts.lblDec.startsWith(QStringLiteral("Dec: ")));
    EXPECT_EQ(texts.lblDate.toStdString(), "x");  // written once at start, not per cycle
}

// The override compares the event's local date with the picked local date,
// not with the UT date: at 20:00 on 31 July 2023 in Los Angeles it is already
// 1 August UT, the date of the Full Moon (11:32 local on 1 August).
TEST(RecalculateTexts, TheOverrideUsesThePickedLocalDate) {
    const DisplayFixture fixture("America/Los_Angeles");
    WindowTexts texts;
    ASSERT_FALSE(
        RecalculateTexts(DateValue(2023, 7, 31), TimeValue(20, 0), fixture.Context(), texts));
    EXPECT_EQ(texts.StatusBar0.toStdString(), "UDate: 01/08/2023");
    EXPECT_EQ(texts.lblFullMoon.toStdString(), "01/08/2023 @ 11:32   -   30/08/2023 @ 18:36");
    EXPECT_EQ(texts.lblMoonPhase.toStdString(), "Waxing Gibbous");
}

struct SkippedHourCase {
    const char* Zone;
    int Year, Month, Day, Hour, Minute;
};

TEST(RecalculateTexts, ASkippedLocalTimeStopsTheCycleAndKeepsEveryLine) {
    const SkippedHourCase cases[] = {
        {"Europe/Berlin", 2021, 3, 28, 2, 30},
        {"America/Los_Angeles", 2021, 3, 14, 2, 0},
        {"Australia/Lord_Howe", 2021, 10, 3, 2, 15},  // half-hour daylight saving
    };
    for (const SkippedHourCase& c : cases) {
        SCOPED_TRACE(c.Zone);
        const DisplayFixture fixture(c.Zone);
        WindowTexts texts;
        ASSERT_FALSE(RecalculateTexts(DateValue(c.Year, c.Month, c.Day - 1), TimeValue(12, 0),
                                      fixture.Context(), texts));
        const std::vector<QString> before = AllTexts(texts);

        const auto error = RecalculateTexts(DateValue(c.Year, c.Month, c.Day),
                                            TimeValue(c.Hour, c.Minute), fixture.Context(), texts);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->startsWith(QStringLiteral("ELocalTimeInvalid: ")))
            << error->toStdString();
        EXPECT_GT(error->size(), QStringLiteral("ELocalTimeInvalid: ").size());
        EXPECT_EQ(AllTexts(texts), before);
    }
}

// 02:30 on 31 October 2021 happens twice in Berlin; it counts as standard
// time, 01:30 UT, an hour later than the daylight reading.
TEST(RecalculateTexts, ARepeatedLocalTimeCountsAsStandardTime) {
    const DisplayFixture fixture("Europe/Berlin");
    WindowTexts texts;
    ASSERT_FALSE(
        RecalculateTexts(DateValue(2021, 10, 31), TimeValue(2, 30), fixture.Context(), texts));
    EXPECT_EQ(texts.StatusBar1.toStdString(), "UTime: 01:30");
    EXPECT_EQ(texts.lblLocalTime, LongName("Europe/Berlin", QTimeZone::StandardTime));
}

TEST(RecalculateTexts, TheDecimalsPreferenceReachesTheTerminatorLines) {
    DisplayFixture fixture("Europe/London");
    WindowTexts whole;
    fixture.Preferences.IntegerDegrees = true;
    ASSERT_FALSE(
        RecalculateTexts(DateValue(2021, 3, 5), TimeValue(14, 23), fixture.Context(), whole));
    WindowTexts tenths;
    fixture.Preferences.IntegerDegrees = false;
    ASSERT_FALSE(
        RecalculateTexts(DateValue(2021, 3, 5), TimeValue(14, 23), fixture.Context(), tenths));
    EXPECT_FALSE(whole.StatusBar2.contains(QLatin1Char('.')));
    EXPECT_TRUE(tenths.StatusBar2.contains(QLatin1Char('.')));
}

// Outside 1989-2050 the lines show what the routines give; at the ends of the
// calendar the Universal Time can leave it altogether.
TEST(RecalculateTexts, DatesOutsideTheTablesAndAtTheEndsOfTheCalendar) {
    struct Case {
        const char* Zone;
        int Year, Month, Day, Hour;
        bool PositionKnown;
    };
    const Case cases[] = {
        {"Europe/London", 1988, 12, 31, 12, true},
        {"Europe/London", 2051, 1, 1, 12, true},
        {"UTC", 1600, 1, 1, 12, true},
        {"Asia/Tokyo", 1600, 1, 1, 0, false},              // UT on 31 December 1599
        {"America/Los_Angeles", 3999, 12, 31, 23, false},  // UT on 1 January 4000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Zone << " " << c.Year);
        const DisplayFixture fixture(c.Zone);
        WindowTexts texts;
        ASSERT_FALSE(RecalculateTexts(DateValue(c.Year, c.Month, c.Day), TimeValue(c.Hour, 0),
                                      fixture.Context(), texts));
        EXPECT_EQ(texts.StatusBar2.toStdString(), "Valid 1989-2050");
        EXPECT_EQ(texts.Caption.toStdString(), "Selvar");
        EXPECT_NE(texts.lblMoonPhase.toStdString(), "x");
        EXPECT_EQ(texts.lblRA.startsWith(QStringLiteral("RA: none")), !c.PositionKnown);
    }
}

}  // namespace
}  // namespace display
