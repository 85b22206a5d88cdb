// selvar-report run as a program: its output, exit status and error lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include "app/display/window_lines.h"
#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "report_process.h"
#include "selvar_identity.h"

namespace {

// The window's texts in the window's order.
QStringList WindowTextNames() {
    // The names come from display::kWindowLines in array order; tests use them as the expected set
    // and order of every output.
    QStringList names;
    for (const display::WindowLine& line : display::kWindowLines) {
        names.append(QString::fromLatin1(line.Name));
    }
    return names;
}

// 5 March 2021, 14:23 in London (GMT), at Greenwich, one decimal.
const QStringList kLondonArguments{
    "--date", "2021-03-05",  "--time", "14:23",      "--zone", "Europe/London", "--locale",
    "en_GB",  "--longitude", "-0.1",   "--latitude", "51.5",   "--decimals",    "1"};

// The program's output, checked independently: the co-longitude by hand from
// the tables (104.80 + 359.25 + 60.95 + 7.11 = 532.11, anomaly 60.3, row 6
// -1.7, 170.41); with PyEphem 4.1, the Moon's apparent place 16h 30m 26.6s
// -21 deg 17' 44", rise 00:50:31 and set 09:32:13 UT, the principal phases at
// 10:21:08, 14:40:23, 18:48:09 and 01:30:12 UT, each within the engine's
// stated accuracy (astro/*.h).
const char kLondonText[] =
    "Caption: Selvar: 170.4\n"
    "lblDate: Local Date: (dd/MM/yyyy)\n"
    "lblLocalTime: Greenwich Mean Time\n"
    "lblRA: RA: 16h 30.41m\n"
    "lblDec: Dec: -21\u00B0 17.7'\n"
    "lblMoonPhase: Waning Gibbous\n"
    "lblNewMoon: 13/03/2021 @ 10:22 local time\n"
    "lblFirstQtr: 21/03/2021 @ 14:41 local time\n"
    "lblFullMoon: 28/03/2021 @ 19:49 local time\n"
    "lblLastQtr: 06/03/2021 @ 01:31 local time\n"
    "lblMoonRise: Moonrise: 00:51  -  05/03/2021\n"
    "lblMoonSet: Moonset:  09:31  -  05/03/2021\n"
    "lblMTerm: Sunrise Terminator: 170.4 W\n"
    "lblETerm:  Sunset Terminator: 9.6 E\n"
    "StatusBar0: UDate: 05/03/2021\n"
    "StatusBar1: UTime: 14:23\n"
    "StatusBar2: Selvar: 170.4\n";

// The list is taken by value, so the shared argument constants are never changed.
QStringList With(QStringList arguments, const QStringList& more) {
    return arguments + more;
}

// The text of one name in a text result; std::string reads well in failures.
std::string TextOf(const QByteArray& out, const QString& name) {
    // A missing name gives "<no name>", which differs from an empty text such as the far-date
    // terminator, so the two cannot be confused.
    for (const auto& [lineName, text] : NamedLines(out)) {
        if (lineName == name) {
            return text.toStdString();
        }
    }
    return "<no " + name.toStdString() + ">";
}

TEST(ReportProgram, PrintsEveryTextOfTheWindowInItsOrder) {
    const ReportProcess report;
    const ReportResult result = report.Run(kLondonArguments);
    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    // The comparison is byte for byte, so the order, the double space in "lblETerm:  Sunset" and
    // every rounding are fixed.
    EXPECT_EQ(result.Out.toStdString(), kLondonText);
    EXPECT_TRUE(result.Err.isEmpty());
}

TEST(ReportProgram, JsonHoldsTheSameTextsUnderTheSameNamesInTheSameOrder) {
    const ReportProcess report;
    const ReportResult text = report.Run(kLondonArguments);
    const ReportResult json = report.Run(With(kLondonArguments, {"--json"}));
    ASSERT_EQ(json.ExitCode, 0);
    ASSERT_TRUE(json.Out.endsWith("}\n"));
    EXPECT_EQ(json.Out.count('\n'), 1);  // compact: one line

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.Out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QStringList names = WindowTextNames();
    // A JSON object holds each key once, so the same size with every name present means there are
    // no extra keys.
    EXPECT_EQ(object.size(), names.size());
    // Starts at -1, so a missing key, found at -1, fails the strictly-greater check just as a
    // misplaced one does.
    qsizetype previous = -1;
    for (const QString& name : names) {
        const qsizetype at = json.Out.indexOf(("\"" + name + "\":").toUtf8());
        EXPECT_GT(at, previous) << name.toStdString();
        previous = at;
        // Each JSON value must equal the line of the same name from a separate text run.
        EXPECT_EQ(object.value(name).toString().toStdString(), TextOf(text.Out, name));
    }
    // The degree sign is written as UTF-8.
    EXPECT_TRUE(json.Out.contains("\"Dec: -21\xC2\xB0 17.7'\""));
}

struct SkippedHour {
    const char* Zone;
    const char* Date;
    const char* Time;
};

TEST(ReportProgram, ASkippedLocalTimeGivesTheWindowsMessageAndStatusOne) {
    const ReportProcess report;
    // Both times fall in the hour that clocks skip in spring; the New York one is one second into
    // it.
    for (const SkippedHour& c : {SkippedHour{"Europe/Berlin", "2021-03-28", "02:30"},
                                 SkippedHour{"America/New_York", "2021-03-14", "02:00:01"}}) {
        SCOPED_TRACE(c.Zone);
        const QStringList arguments{"--date", c.Date, "--time",   c.Time,
                                    "--zone", c.Zone, "--locale", "en_GB"};
        const ReportResult text = report.Run(arguments);
        EXPECT_EQ(text.ExitCode, 1);
        // The error goes to standard output as a single line, not to standard error.
        EXPECT_TRUE(text.Out.startsWith("error: ELocalTimeInvalid: ")) << text.Out.toStdString();
        EXPECT_EQ(text.Out.count('\n'), 1);

        const ReportResult json = report.Run(With(arguments, {"--json"}));
        EXPECT_EQ(json.ExitCode, 1);
        const QJsonObject object = QJsonDocument::fromJson(json.Out).object();
        EXPECT_EQ(object.keys(), QStringList{"error"});
        EXPECT_TRUE(object.value("error").toString().startsWith("ELocalTimeInvalid: "));
        // mid(7) strips "error: ", which is seven characters, so the text line and the JSON value
        // must carry the same message.
        EXPECT_EQ(object.value("error").toString() + "\n", QString::fromUtf8(text.Out.mid(7)));
    }
}

TEST(ReportProgram, ARepeatedLocalTimeCountsAsStandardTime) {
    const ReportProcess report;
    // 02:30 on 31 October 2021 happens twice in Berlin; taken as standard time (UTC+1) it is 01:30
    // UT, where daylight time would give 00:30.
    const ReportResult result = report.Run({"--date", "2021-10-31", "--time", "02:30", "--zone",
                                            "Europe/Berlin", "--locale", "en_GB"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_EQ(TextOf(result.Out, "StatusBar1"), "UTime: 01:30");
    // The expected name is taken from QTimeZone itself, so the test follows the zone data in use
    // rather than a fixed wording.
    EXPECT_EQ(TextOf(result.Out, "lblLocalTime"),
              QTimeZone("Europe/Berlin")
                  .displayName(QTimeZone::StandardTime, QTimeZone::LongName, QLocale("en_GB"))
                  .toStdString());
}

TEST(ReportProgram, ZoneNamesAndFormatsFollowTheLocale) {
    const ReportProcess report;
    const ReportResult result =
        report.Run({"--date", "2021-03-05", "--time", "14:23", "--zone", "Europe/Berlin",
                    "--locale", "de_DE", "--decimals", "1"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_EQ(TextOf(result.Out, "lblDate"), "Local Date: (dd.MM.yy)");
    EXPECT_EQ(TextOf(result.Out, "lblLocalTime"),
              QTimeZone("Europe/Berlin")
                  .displayName(QTimeZone::StandardTime, QTimeZone::LongName, QLocale("de_DE"))
                  .toStdString());
    // Berlin is an hour ahead of London in March, so the 10:22 new moon of the London text shows
    // as 11:22, in German date order.
    EXPECT_EQ(TextOf(result.Out, "lblNewMoon"), "13.03.2021 @ 11:22 local time");
    // 14:23 in Berlin is 13:23 UT, an hour before the London case, and the value is half a degree
    // lower: 169,9 against 170.4, with a decimal comma.
    EXPECT_EQ(TextOf(result.Out, "StatusBar2"), "Selvar: 169,9");
}

TEST(ReportProgram, DecimalsChooseWholeDegreesOrOneDecimal) {
    const ReportProcess report;
    // Drops the trailing --decimals 1 pair so each run sets the option only once.
    const QStringList london = kLondonArguments.mid(0, kLondonArguments.size() - 2);
    const ReportResult whole = report.Run(With(london, {"--decimals", "0"}));
    const ReportResult tenths = report.Run(With(london, {"--decimals", "1"}));
    ASSERT_EQ(whole.ExitCode, 0);
    ASSERT_EQ(tenths.ExitCode, 0);
    // 170.4 rounds to 170 with no decimals, and the terminator follows the same setting.
    EXPECT_EQ(TextOf(whole.Out, "StatusBar2"), "Selvar: 170");
    EXPECT_EQ(TextOf(whole.Out, "lblMTerm"), "Sunrise Terminator: 170 W");
    EXPECT_EQ(TextOf(tenths.Out, "StatusBar2"), "Selvar: 170.4");
    EXPECT_EQ(TextOf(tenths.Out, "lblMTerm"), "Sunrise Terminator: 170.4 W");
}

struct FarDate {
    const char* Zone;
    const char* Date;
    const char* Time;
    const char* RightAscension;  // "" when any position will do
};

TEST(ReportProgram, DatesOutsideTheTablesShowWhatTheRoutinesGive) {
    const ReportProcess report;
    // The first two dates lie just outside 1989–2050 and the others at the ends of the accepted
    // range, 1600 to 3999.
    const FarDate cases[] = {
        {"Europe/London", "1988-12-31", "12:00", ""},
        {"Europe/London", "2051-01-01", "12:00", ""},
        {"UTC", "1600-01-01", "12:00", ""},
        {"UTC", "3999-12-31", "12:00", ""},
        // The Universal Time lies before the first day of the calendar.
        {"Asia/Tokyo", "1600-01-01", "00:00", "RA: none (outside the valid dates)"},
    };
    for (const FarDate& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Zone << " " << c.Date);
        const ReportResult result =
            report.Run({"--date", c.Date, "--time", c.Time, "--zone", c.Zone, "--locale", "en_GB"});
        ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
        // Outside the tables the caption loses its number, the status bar names the valid years
        // and the terminator is empty, yet a position is still computed.
        EXPECT_EQ(TextOf(result.Out, "StatusBar2"), "Valid 1989-2050");
        EXPECT_EQ(TextOf(result.Out, "Caption"), "Selvar");
        EXPECT_EQ(TextOf(result.Out, "lblMTerm"), "");
        if (*c.RightAscension != '\0') {
            EXPECT_EQ(TextOf(result.Out, "lblRA"), c.RightAscension);
        } else {
            // With no fixed expectation, any text containing an 'h' counts as a right ascension.
            EXPECT_NE(TextOf(result.Out, "lblRA").find('h'), std::string::npos);
        }
    }
}

TEST(ReportProgram, BatchJsonGivesOneObjectPerLineAndGoesOnAfterABadLine) {
    const ReportProcess report;
    const QStringList arguments{"--batch",    "--json", "--zone",      "Europe/London",
                                "--locale",   "en_GB",  "--longitude", "-0.1",
                                "--latitude", "51.5",   "--decimals",  "1"};
    // The inputs, in order: a valid line with seconds, an unreadable line, a skipped London time,
    // an empty line, and the first date again without seconds and with a CRLF ending.
    const ReportResult result = report.Run(arguments,
                                           "2021-03-05 14:23:00\n"
                                           "5 March 2021\n"
                                           "2021-03-28 01:30:00\n"
                                           "\n"
                                           "2021-03-05 14:23\r\n");
    // One bad line makes the status 1, but every line still gets its own output line.
    EXPECT_EQ(result.ExitCode, 1);
    const QList<QByteArray> lines = result.Out.split('\n');
    ASSERT_EQ(lines.size(), 6);  // five results and the end after the last newline
    EXPECT_TRUE(lines[5].isEmpty());

    const QByteArray single = report.Run(With(kLondonArguments, {"--json"})).Out;
    EXPECT_EQ(lines[0] + "\n", single);
    // The fifth line, without seconds and ending in CRLF, must give exactly the single run's
    // output, as the first line does.
    EXPECT_EQ(lines[4] + "\n", single);
    const QJsonObject badLine = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(badLine.keys(), QStringList{"error"});
    EXPECT_TRUE(badLine.value("error").toString().startsWith("line 2: "));
    EXPECT_TRUE(badLine.value("error").toString().contains("'5 March 2021'"));
    // 01:30 on 28 March is skipped in London.
    EXPECT_TRUE(QJsonDocument::fromJson(lines[2]).object().value("error").toString().startsWith(
        "ELocalTimeInvalid: "));
    EXPECT_TRUE(QJsonDocument::fromJson(lines[3]).object().value("error").toString().startsWith(
        "line 4: "));
}

TEST(ReportProgram, BatchTextGivesBlocksSeparatedByABlankLine) {
    const ReportProcess report;
    const QStringList arguments{
        "--batch", "--zone",     "Europe/London", "--locale",   "en_GB", "--longitude",
        "-0.1",    "--latitude", "51.5",          "--decimals", "1"};
    const ReportResult result =
        report.Run(arguments, "2021-03-05 14:23:00\nnot a date\n2021-03-05 14:23:00\n");
    EXPECT_EQ(result.ExitCode, 1);
    // Each block is the full window text, an error takes one line, and one empty line separates
    // blocks; the message states the accepted format and date range.
    const QByteArray expected = QByteArray(kLondonText) + "\n" +
                                "error: line 2: expected YYYY-MM-DD HH:MM:SS with a date from "
                                "1600-01-01 to 3999-12-31, got 'not a date'\n" +
                                "\n" + kLondonText;
    EXPECT_EQ(result.Out.toStdString(), expected.toStdString());
}

TEST(ReportProgram, ABatchWithoutErrorsEndsWithStatusZero) {
    const ReportProcess report;
    const QStringList arguments{"--batch", "--json", "--zone", "Asia/Tokyo", "--locale", "ja_JP"};
    // The last line has no final newline and is still read: three inputs give three newlines.
    const ReportResult result =
        report.Run(arguments, "2024-01-01 00:00:00\n2024-01-01 00:00:01\n2050-12-31 23:59:59");
    EXPECT_EQ(result.ExitCode, 0) << result.Out.toStdString();
    EXPECT_EQ(result.Out.count('\n'), 3);
    EXPECT_FALSE(result.Out.contains("\"error\""));

    // Empty input produces no output and status 0.
    const ReportResult empty = report.Run(arguments, "");
    EXPECT_EQ(empty.ExitCode, 0);
    EXPECT_TRUE(empty.Out.isEmpty());
}

struct BadArguments {
    QStringList Arguments;
    const char* Named;  // the argument the message must name
};

TEST(ReportProgram, BadArgumentsGiveOneLineNamingTheArgumentAndStatusTwo) {
    const ReportProcess report;
    // 2021 has no 29 February; 1599 and 4000 are outside the accepted years; --json after --date
    // must still be reported against --date; 1e999 is beyond a double's range; a comma is no
    // decimal point; 2 decimals is refused; with --batch the dates come from the input, so --date
    // and --time are refused.
    const BadArguments cases[] = {
        {{"--date", "2021-02-29"}, "--date"},
        {{"--date", "1599-12-31"}, "--date"},
        {{"--date", "4000-01-01"}, "--date"},
        {{"--date", "05.03.2021"}, "--date"},
        {{"--date"}, "date"},
        {{"--date", "--json"}, "--date"},
        {{"--time", "24:00"}, "--time"},
        {{"--time", "2pm"}, "--time"},
        {{"--zone", "Mars/Olympus_Mons"}, "--zone"},
        {{"--locale", "xx_XX"}, "--locale"},
        {{"--longitude", "east"}, "--longitude"},
        {{"--longitude", "nan"}, "--longitude"},
        {{"--latitude", "inf"}, "--latitude"},
        {{"--latitude", "1e999"}, "--latitude"},
        {{"--latitude", "51,5"}, "--latitude"},
        {{"--decimals", "2"}, "--decimals"},
        {{"--batch", "--date", "2021-03-05"}, "--date"},
        {{"--batch", "--time", "12:00"}, "--time"},
        {{"--colour"}, "colour"},
        {{"2021-03-05"}, "2021-03-05"},
    };
    for (const BadArguments& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const ReportResult result = report.Run(c.Arguments);
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_TRUE(result.Out.isEmpty());
        EXPECT_EQ(result.Err.count('\n'), 1);
        // For a missing value or an unknown option the needle leaves out the dashes, so the
        // message may name the argument in either form.
        EXPECT_TRUE(result.Err.contains(c.Named)) << result.Err.toStdString();
    }
}

TEST(ReportProgram, HelpPrintsTheUsage) {
    const ReportProcess report;
    const ReportResult result = report.Run({"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_TRUE(result.Out.startsWith("Usage: selvar-report")) << result.Out.toStdString();
    EXPECT_TRUE(result.Out.contains("--batch"));
}

TEST(ReportProgram, VersionPrintsTheProjectVersion) {
    const ReportProcess report;
    const ReportResult result = report.Run({"--version"});
    EXPECT_EQ(result.ExitCode, 0);
    // kSelvarVersion comes from selvar_identity.h, so the expected output follows the build's
    // version.
    EXPECT_EQ(result.Out, QByteArray("selvar-report ") + kSelvarVersion + "\n");
    EXPECT_TRUE(result.Err.isEmpty()) << result.Err.toStdString();
}

TEST(ReportProgram, WithoutDateAndTimeItReportsThePresent) {
    const ReportProcess report;
    const ReportResult result = report.Run({"--zone", "UTC", "--locale", "en_GB"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    // The time is the present, so only the number of lines and the UTime prefix are checked; rfind
    // at position 0 tests for a prefix.
    EXPECT_EQ(NamedLines(result.Out).size(), WindowTextNames().size());
    EXPECT_EQ(TextOf(result.Out, "StatusBar1").rfind("UTime: ", 0), 0u);
}

// A machine whose zone setting names no known zone runs on UTC instead of
// stopping.
TEST(ReportProgram, AnUnknownSystemZoneFallsBackToUtc) {
    const ReportProcess report(QStringLiteral("Europe/Nowhere"));
    const ReportResult result =
        report.Run({"--date", "2021-03-05", "--time", "14:23", "--locale", "en_GB"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_EQ(TextOf(result.Out, "lblLocalTime"), "UTC");
    EXPECT_EQ(TextOf(result.Out, "StatusBar1"), "UTime: 14:23");
}

// The stored preferences: read by the window's rules, never written.
class ReportPreferences : public testing::Test {
  protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the store is the user's real registry key on Windows";
#endif
    }

    QByteArray Stored() const {
        QFile file(report.PreferencesPath());
        // "<absent>" stands for a missing file, so comparing before and after also catches a store
        // that the run created.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }

    ReportProcess report;
    const QStringList atLondon{"--date", "2021-03-05",    "--time",   "14:23",
                               "--zone", "Europe/London", "--locale", "en_GB"};
};

TEST_F(ReportPreferences, WithoutAStoredKeyTheDefaultsAreUsedAndNothingIsCreated) {
    const ReportResult stored = report.Run(atLondon);
    const ReportResult given = report.Run(
        With(atLondon, {"--longitude", "-116.6611", "--latitude", "33.3936", "--decimals", "0"}));
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err.toStdString();
    EXPECT_EQ(stored.Out, given.Out);
    EXPECT_FALSE(QFile::exists(report.PreferencesPath()));
}

TEST_F(ReportPreferences, StoredValuesAreReadAndLeftAsTheyWere) {
    {
        platform::RegistryKey key(report.PreferencesPath());
        platform::SaveDisplayPreferences(key, {false, 139.69, 35.68});
    }
    const QByteArray before = Stored();
    const ReportResult stored = report.Run(atLondon);
    const ReportResult given = report.Run(
        With(atLondon, {"--longitude", "139.69", "--latitude", "35.68", "--decimals", "1"}));
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err.toStdString();
    // The equal output with --decimals 1 ties the stored false to one decimal.
    EXPECT_EQ(stored.Out, given.Out);
    EXPECT_EQ(Stored(), before);

    // An option replaces only its own value.
    const ReportResult mixed = report.Run(With(atLondon, {"--decimals", "0"}));
    EXPECT_EQ(TextOf(mixed.Out, "lblMoonRise"), TextOf(given.Out, "lblMoonRise"));
    // Only decimals is replaced: the moonrise, which depends on place, still matches the stored
    // coordinates, while Selvar shows whole degrees.
    EXPECT_EQ(TextOf(mixed.Out, "StatusBar2"), "Selvar: 170");
}

TEST_F(ReportPreferences, AStoredValueThatBreaksTheRulesStopsWithStatusOne) {
    {
        platform::RegistryKey key(report.PreferencesPath());
        // A double needs 8 bytes.
        key.WriteAll({platform::BinaryValue(QStringLiteral("Longitude"), QByteArray(7, '\0'))});
    }
    const QByteArray before = Stored();
    const ReportResult result = report.Run(atLondon);
    // The malformed value stops the run before any output, the one error line names it, and the
    // file stays byte for byte as it was.
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Out.isEmpty());
    EXPECT_EQ(result.Err.count('\n'), 1);
    EXPECT_TRUE(result.Err.contains("Longitude")) << result.Err.toStdString();
    EXPECT_EQ(Stored(), before);

    // With every value given the store is not read at all.
    const ReportResult given = report.Run(
        With(atLondon, {"--longitude", "-0.1", "--latitude", "51.5", "--decimals", "1"}));
    EXPECT_EQ(given.ExitCode, 0) << given.Err.toStdString();
}

}  // namespace
