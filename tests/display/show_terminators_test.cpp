#include "app/display/show_terminators.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "app/display/show_time_lines.h"
#include "datetime/calendar.h"
#include "datetime/date_time_value.h"
#include "display_fixture.h"

namespace display {
namespace {

// A Universal Time as a TDateTime.
datetime::TDateTime Ut(int year, int month, int day, int hour, int minute, double second = 0.0) {
    return datetime::DayNumberToDateTime(datetime::DMYToDayNumber(day, month, year)) +
           (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

platform::UserFormatSettings DotFormats() {
    return {QStringLiteral("dd/MM/yyyy"), QStringLiteral("/"), QStringLiteral(":"),
            QStringLiteral("."), QLocale::c()};
}

platform::UserFormatSettings CommaFormats() {
    return {QStringLiteral("dd.MM.yyyy"), QStringLiteral("."), QStringLiteral("."),
            QStringLiteral(","), QLocale::c()};
}

struct Shown {
    const char* panel0;
    const char* panel1;
    const char* panel2;
    const char* sunrise;
    const char* sunset;
};

// The Universal Time panels and the terminator block, as a cycle writes
// them one after the other, over `texts`.
void ShowInto(WindowTexts& texts, datetime::TDateTime ut, bool integerDegrees,
              const platform::UserFormatSettings& formats = DotFormats()) {
    DisplayFixture fixture("UTC");
    fixture.Formats = formats;
    fixture.Preferences.IntegerDegrees = integerDegrees;
    const CycleInstant instant = UniversalInstant(ut);
    ShowUniversalTime(instant, fixture.Context(), texts);
    ShowTerminators(instant, fixture.Context(), texts);
}

WindowTexts Show(datetime::TDateTime ut, bool integerDegrees,
                 const platform::UserFormatSettings& formats = DotFormats()) {
    WindowTexts texts;
    ShowInto(texts, ut, integerDegrees, formats);
    return texts;
}

void ExpectShown(const WindowTexts& texts, const Shown& expected, const char* what) {
    EXPECT_EQ(texts.StatusBar0, QString::fromUtf8(expected.panel0)) << what;
    EXPECT_EQ(texts.StatusBar1, QString::fromUtf8(expected.panel1)) << what;
    EXPECT_EQ(texts.StatusBar2, QString::fromUtf8(expected.panel2)) << what;
    EXPECT_EQ(texts.Caption, QString::fromUtf8(expected.panel2)) << what;
    EXPECT_EQ(texts.lblMTerm, QString::fromUtf8(expected.sunrise)) << what;
    EXPECT_EQ(texts.lblETerm, QString::fromUtf8(expected.sunset)) << what;
}

struct Example {
    const char* what;
    datetime::TDateTime ut;
    bool integerDegrees;
    Shown shown;
};

// Each row: the table sums worked by hand from the year, month, day and hour
// rows of its date (the first five as in co_longitude_test), the correction
// row, and the texts rounded half away from zero by hand.
TEST(ShowTerminators, ShowsTheWorkedExamples) {
    // clang-format off
    const Example examples[] = {
        {"1 Jan 1989 00h, one decimal", Ut(1989, 1, 1, 0, 0), false, {"UDate: 01/01/1989", "UTime: 00:00", "Selvar: 191.5", "Sunrise Terminator: 168.5 E", " Sunset Terminator: 11.5 W"}},
        {"1 Jan 1989 00h, whole degrees", Ut(1989, 1, 1, 0, 0), true, {"UDate: 01/01/1989", "UTime: 00:00", "Selvar: 192", "Sunrise Terminator: 168 E", " Sunset Terminator: 12 W"}},
        {"29 Feb 2000 12h", Ut(2000, 2, 29, 12, 0), false, {"UDate: 29/02/2000", "UTime: 12:00", "Selvar: 205.4", "Sunrise Terminator: 154.6 E", " Sunset Terminator: 25.4 W"}},
        {"29 Feb 2000 12h, whole degrees", Ut(2000, 2, 29, 12, 0), true, {"UDate: 29/02/2000", "UTime: 12:00", "Selvar: 205", "Sunrise Terminator: 155 E", " Sunset Terminator: 25 W"}},
        {"15 Mar 2020 23h", Ut(2020, 3, 15, 23, 0), false, {"UDate: 15/03/2020", "UTime: 23:00", "Selvar: 167.2", "Sunrise Terminator: 167.2 W", " Sunset Terminator: 12.8 E"}},
        {"15 Mar 2020 23h, whole degrees", Ut(2020, 3, 15, 23, 0), true, {"UDate: 15/03/2020", "UTime: 23:00", "Selvar: 167", "Sunrise Terminator: 167 W", " Sunset Terminator: 13 E"}},
        // The anomaly sum lands just below 365 in doubles: row 0, not 278.5.
        {"8 Jan 1989 04h", Ut(1989, 1, 8, 4, 0), false, {"UDate: 08/01/1989", "UTime: 04:00", "Selvar: 278.9", "Sunrise Terminator: 81.1 E", " Sunset Terminator: 98.9 W"}},
        {"8 Jan 1989 04h, whole degrees", Ut(1989, 1, 8, 4, 0), true, {"UDate: 08/01/1989", "UTime: 04:00", "Selvar: 279", "Sunrise Terminator: 81 E", " Sunset Terminator: 99 W"}},
        // Exact halves of the double round away from zero.
        {"2 Jan 1989 06h", Ut(1989, 1, 2, 6, 0), false, {"UDate: 02/01/1989", "UTime: 06:00", "Selvar: 206.8", "Sunrise Terminator: 153.3 E", " Sunset Terminator: 26.8 W"}},
        {"13 Jan 1989 12h, whole degrees", Ut(1989, 1, 13, 12, 0), true, {"UDate: 13/01/1989", "UTime: 12:00", "Selvar: 344", "Sunrise Terminator: 17 E", " Sunset Terminator: 164 W"}},
        {"13 Jan 1989 12h, one decimal", Ut(1989, 1, 13, 12, 0), false, {"UDate: 13/01/1989", "UTime: 12:00", "Selvar: 343.5", "Sunrise Terminator: 16.5 E", " Sunset Terminator: 163.5 W"}},
        // Terminators at the meridians.
        {"C = 360 exactly stays 360", Ut(1994, 8, 14, 8, 0), false, {"UDate: 14/08/1994", "UTime: 08:00", "Selvar: 360.0", "Sunrise Terminator: 0 : meridian", " Sunset Terminator: 180.0 W"}},
        {"C = 0.04: both meridians", Ut(1990, 6, 30, 9, 0), false, {"UDate: 30/06/1990", "UTime: 09:00", "Selvar: 0.0", "Sunrise Terminator: 0 : meridian", " Sunset Terminator: 180 : meridian"}},
        {"sunrise at +179.98 is a meridian", Ut(1992, 4, 24, 23, 0), false, {"UDate: 24/04/1992", "UTime: 23:00", "Selvar: 180.0", "Sunrise Terminator: 180 : meridian", " Sunset Terminator: 0 : meridian"}},
        {"sunrise at -179.98 is west", Ut(1989, 1, 29, 16, 0), true, {"UDate: 29/01/1989", "UTime: 16:00", "Selvar: 180", "Sunrise Terminator: 180 W", " Sunset Terminator: 0 : meridian"}},
        {"sunrise 0.05 west is no meridian", Ut(1994, 12, 10, 12, 0), false, {"UDate: 10/12/1994", "UTime: 12:00", "Selvar: 0.1", "Sunrise Terminator: 0.1 W", " Sunset Terminator: 179.9 E"}},
        // The ends of the tables.
        {"last hour of 2050", Ut(2050, 12, 31, 23, 59, 59.0), false, {"UDate: 31/12/2050", "UTime: 23:59", "Selvar: 130.5", "Sunrise Terminator: 130.5 W", " Sunset Terminator: 49.5 E"}},
    };
    // clang-format on
    for (const Example& e : examples) {
        ExpectShown(Show(e.ut, e.integerDegrees), e.shown, e.what);
    }
}

TEST(ShowTerminators, OutsideTheTablesShowsTheDateTimeAndTheValidityMessage) {
    struct OutOfRange {
        const char* what;
        datetime::TDateTime ut;
        const char* panel0;
        const char* panel1;
    };
    // clang-format off
    const OutOfRange cases[] = {
        {"31 Dec 1988 23:30", Ut(1988, 12, 31, 23, 30), "UDate: 31/12/1988", "UTime: 23:30"},
        {"1 Jan 2051 00:00", Ut(2051, 1, 1, 0, 0), "UDate: 01/01/2051", "UTime: 00:00"},
        {"1 Jan 1600 06:05", Ut(1600, 1, 1, 6, 5), "UDate: 01/01/1600", "UTime: 06:05"},
        // Before the first day number and after the last the date still shows.
        {"31 Dec 1599 23:30", Ut(1600, 1, 1, 0, 0) - 0.5 / 24.0, "UDate: 31/12/1599", "UTime: 23:30"},
        {"1 Jan 4000 00:10", Ut(3999, 12, 31, 0, 0) + 1.0 + 10.0 / 1440.0, "UDate: 01/01/4000", "UTime: 00:10"},
    };
    // clang-format on
    for (const OutOfRange& c : cases) {
        for (const bool integerDegrees : {true, false}) {
            WindowTexts texts = Show(Ut(1989, 1, 1, 0, 0), integerDegrees);
            ASSERT_EQ(texts.Caption,
                      QStringLiteral("Selvar: ") +
                          (integerDegrees ? QStringLiteral("192") : QStringLiteral("191.5")));
            const QString caption = texts.Caption;
            ShowInto(texts, c.ut, integerDegrees);
            EXPECT_EQ(texts.StatusBar0, QString::fromUtf8(c.panel0)) << c.what;
            EXPECT_EQ(texts.StatusBar1, QString::fromUtf8(c.panel1)) << c.what;
            EXPECT_EQ(texts.StatusBar2, QStringLiteral("Valid 1989-2050")) << c.what;
            EXPECT_EQ(texts.lblMTerm, QString()) << c.what;
            EXPECT_EQ(texts.lblETerm, QString()) << c.what;
            EXPECT_EQ(texts.Caption, caption) << c.what;  // the last co-longitude stays
        }
    }
    // Before any co-longitude the caption is the form's own.
    EXPECT_EQ(Show(Ut(1988, 12, 31, 23, 30), true).Caption, QStringLiteral("Selvar"));
}

// The table method takes the whole hour: every minute and second of one hour
// shows the same figures, and only the clock time changes (seconds dropped).
TEST(ShowTerminators, AnyMinuteOfAnHourShowsTheSameFigures) {
    const WindowTexts top = Show(Ut(1989, 1, 8, 4, 0), false);
    const struct {
        int minute;
        double second;
        const char* panel1;
    } moments[] = {{0, 30.0, "UTime: 04:00"},
                   {1, 0.0, "UTime: 04:01"},
                   {30, 0.0, "UTime: 04:30"},
                   {59, 59.0, "UTime: 04:59"},
                   {59, 59.999, "UTime: 04:59"}};
    for (const auto& m : moments) {
        const WindowTexts texts = Show(Ut(1989, 1, 8, 4, m.minute, m.second), false);
        EXPECT_EQ(texts.StatusBar1, QString::fromUtf8(m.panel1)) << m.panel1;
        EXPECT_EQ(texts.StatusBar0, top.StatusBar0) << m.panel1;
        EXPECT_EQ(texts.StatusBar2, top.StatusBar2) << m.panel1;
        EXPECT_EQ(texts.Caption, top.Caption) << m.panel1;
        EXPECT_EQ(texts.lblMTerm, top.lblMTerm) << m.panel1;
        EXPECT_EQ(texts.lblETerm, top.lblETerm) << m.panel1;
    }
    EXPECT_NE(Show(Ut(1989, 1, 8, 5, 0), false).StatusBar2, top.StatusBar2);
}

// The time is rounded to the millisecond before the hour is taken: within
// 0.5 ms of the next hour it is that hour, and of midnight the next day.
TEST(ShowTerminators, RoundsTheTimeToTheMillisecondFirst) {
    const WindowTexts eleven = Show(Ut(1989, 1, 8, 11, 0), false);
    const WindowTexts justBefore = Show(Ut(1989, 1, 8, 10, 59, 59.9996), false);
    EXPECT_EQ(justBefore.StatusBar1, QStringLiteral("UTime: 11:00"));
    EXPECT_EQ(justBefore.StatusBar2, eleven.StatusBar2);
    EXPECT_EQ(justBefore.lblMTerm, eleven.lblMTerm);

    const WindowTexts ten = Show(Ut(1989, 1, 8, 10, 0), false);
    const WindowTexts notYet = Show(Ut(1989, 1, 8, 10, 59, 59.9994), false);
    EXPECT_EQ(notYet.StatusBar1, QStringLiteral("UTime: 10:59"));
    EXPECT_EQ(notYet.StatusBar2, ten.StatusBar2);
    EXPECT_NE(ten.StatusBar2, eleven.StatusBar2);

    // The last half millisecond of 1988 is 0h of 1 January 1989: in range.
    ExpectShown(Show(Ut(1988, 12, 31, 23, 59, 59.9996), false),
                {"UDate: 01/01/1989", "UTime: 00:00", "Selvar: 191.5",
                 "Sunrise Terminator: 168.5 E", " Sunset Terminator: 11.5 W"},
                "rounds into 1989");
}

TEST(ShowTerminators, UsesTheLocalesSeparatorsAndShortDateFormat) {
    ExpectShown(Show(Ut(1989, 1, 1, 0, 0), false, CommaFormats()),
                {"UDate: 01.01.1989", "UTime: 00.00", "Selvar: 191,5",
                 "Sunrise Terminator: 168,5 E", " Sunset Terminator: 11,5 W"},
                "comma decimals, dot time separator");
    ExpectShown(Show(Ut(2020, 3, 15, 23, 7), true, CommaFormats()),
                {"UDate: 15.03.2020", "UTime: 23.07", "Selvar: 167", "Sunrise Terminator: 167 W",
                 " Sunset Terminator: 13 E"},
                "whole degrees have no separator");

    // A multi-character decimal separator and a short date format with the
    // year first and a month name, as some locales have them.
    const platform::UserFormatSettings unusual{QStringLiteral("yyyy-MMM-d"), QStringLiteral("-"),
                                               QStringLiteral("h"), QStringLiteral("\u066B"),
                                               QLocale::c()};
    ExpectShown(Show(Ut(2000, 2, 29, 12, 5), false, unusual),
                {"UDate: 2000-Feb-29", "UTime: 12h05", "Selvar: 205\u066B4",
                 "Sunrise Terminator: 154\u066B6 E", " Sunset Terminator: 25\u066B4 W"},
                "Arabic decimal separator");
}

}  // namespace
}  // namespace display
