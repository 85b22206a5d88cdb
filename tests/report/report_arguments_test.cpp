// selvar-report's arguments: zones the tz database knows and fixed offsets in
// the ISO sense only, locales the locale database knows, coordinates that can
// be right, each option once, and messages on one printable line.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "report_process.h"

namespace {

// Every setting but the zone, so the zone tests only append --zone and its value.
const QStringList kAtNoon{"--date", "2024-06-06",  "--time", "12:00",      "--locale",
                          "en_GB",  "--longitude", "0",      "--latitude", "51.5"};

// Returns the text of the first named line whose name matches. A missing name yields a marker
// text, so a failed comparison shows what was absent.
std::string TextOf(const QByteArray& out, const QString& name) {
    for (const auto& [lineName, text] : NamedLines(out)) {
        if (lineName == name) {
            return text.toStdString();
        }
    }
    return "<no " + name.toStdString() + ">";
}

struct Refused {
    QStringList Arguments;
    const char* Message;  // the whole line on the error stream, without its newline
};

// A refusal must exit with status 2 and print nothing on standard output. The error stream must
// hold exactly "selvar-report: ", then the message, then one newline.
void ExpectRefused(const ReportProcess& report, const Refused& c) {
    SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
    const ReportResult result = report.Run(c.Arguments);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_TRUE(result.Out.isEmpty());
    EXPECT_EQ(result.Err.toStdString(), std::string("selvar-report: ") + c.Message + "\n");
}

// Names that are close to a database id get those ids as suggestions. Other unknown names get an
// example of a zone id, and offsets written the wrong way get the offset format, whatever their
// case.
TEST(ReportArguments, ZonesThatAreNoIdsOfTheDatabaseAreRefusedWithCloseIds) {
    const QString longName(300, QLatin1Char('z'));
    const Refused cases[] = {
        {{"--zone", "Berlin"}, "--zone: unknown time zone 'Berlin'; close ids: Europe/Berlin"},
        {{"--zone", "Kolkata"}, "--zone: unknown time zone 'Kolkata'; close ids: Asia/Kolkata"},
        {{"--zone", "PST"},
         "--zone: unknown time zone 'PST'; give a zone id such as Europe/Berlin, UTC or "
         "UTC+01:00"},
        {{"--zone", "UTC+2"},
         "--zone: unknown time zone 'UTC+2'; write a fixed offset as UTC+hh or UTC+hh:mm, up to "
         "14 hours, such as UTC+02 or UTC-03:30"},
        {{"--zone", "utc+2"},
         "--zone: unknown time zone 'utc+2'; write a fixed offset as UTC+hh or UTC+hh:mm, up to "
         "14 hours, such as UTC+02 or UTC-03:30"},
        {{"--zone", ""},
         "--zone: unknown time zone ''; give a zone id such as Europe/Berlin, UTC or UTC+01:00"},
        {{"--zone", "Europe/../Europe/Berlin"},
         "--zone: unknown time zone 'Europe/../Europe/Berlin'; give a zone id such as "
         "Europe/Berlin, UTC or UTC+01:00"},
    };
    const ReportProcess report;
    for (const Refused& c : cases) {
        // kAtNoon supplies valid values for everything else, so the zone is the only argument left
        // to refuse.
        ExpectRefused(report, {kAtNoon + c.Arguments, c.Message});
    }
    // Abbreviations, words and very long names: refused like the others.
    for (const QString& zone :
         {QStringLiteral("IST"), QStringLiteral("CEST"), QStringLiteral("XYZ"),
          QStringLiteral("Moon"), longName, QStringLiteral("posix/Europe/Berlin"),
          QStringLiteral("localtime"), QStringLiteral("EST5EDT,M3.2.0")}) {
        // Only the first 20 characters go into the trace, so the 300-character name does not flood
        // the output.
        SCOPED_TRACE(zone.left(20).toStdString());
        const ReportResult result = report.Run(kAtNoon + QStringList{"--zone", zone});
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_TRUE(result.Err.startsWith("selvar-report: --zone: unknown time zone '"));
        // Exactly one newline and fewer than 400 bytes: even the 300-character name must leave one
        // short line. The hint after the quoted name is not checked here.
        EXPECT_EQ(result.Err.count('\n'), 1);
        EXPECT_LT(result.Err.size(), 400);
    }
}

struct Accepted {
    const char* Zone;
    const char* UniversalTime;  // of 12:00 local time on 6 June 2024
};

// Worked numbers at 12:00 local time: UTC+02 gives 12:00 − 2 h = 10:00 UT, and UTC-03:30 gives
// 15:30. Etc/GMT+5 follows the tz database's inverted sign, five hours behind UT, so 17:00.
TEST(ReportArguments, IdsAliasesUtcAndIsoOffsetsInAnyCaseAreTaken) {
    const Accepted cases[] = {
        {"Europe/Berlin", "UTime: 10:00"}, {"Asia/Calcutta", "UTime: 06:30"},
        {"US/Pacific", "UTime: 19:00"},    {"GMT", "UTime: 12:00"},
        {"UTC", "UTime: 12:00"},           {"utc", "UTime: 12:00"},
        {"UTC+02", "UTime: 10:00"},        {"utc+02:00", "UTime: 10:00"},
        {"UTC-03:30", "UTime: 15:30"},     {"Etc/GMT+5", "UTime: 17:00"},
    };
    const ReportProcess report;
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.Zone);
        const ReportResult result = report.Run(kAtNoon + QStringList{"--zone", c.Zone});
        ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
        // StatusBar1 is the named output line that holds the universal time.
        EXPECT_EQ(TextOf(result.Out, "StatusBar1"), c.UniversalTime);
    }
}

TEST(ReportArguments, LocalesTheDatabaseDoesNotHoldAreRefused) {
    const ReportProcess report;
    const QStringList atNoon{"--date", "2024-06-06", "--time", "12:00", "--zone", "UTC"};
    // Locale names must match the database's case, so EN_gb and en_gb are refused. An unknown
    // region, an extra part after the country, a language name in words, the empty string and an @
    // modifier are refused too.
    for (const char* locale :
         {"en_XX", "EN_gb", "en_gb", "xx", "en_GB_x", "fr_JP", "english", "", "en_GB@euro"}) {
        // The text built by qPrintable lives until the end of the whole expression, which covers
        // the call to ExpectRefused.
        ExpectRefused(report, {atNoon + QStringList{"--locale", locale},
                               qPrintable(QStringLiteral("--locale: unknown locale '%1'")
                                              .arg(QString::fromLatin1(locale)))});
    }
    // A bare language, an encoding suffix, a script part, a hyphen instead of the underscore and C
    // are all taken.
    for (const char* locale : {"en_GB", "de", "de_DE.UTF-8", "sr_Latn_RS", "en-US", "C"}) {
        const ReportResult result = report.Run(atNoon + QStringList{"--locale", locale});
        EXPECT_EQ(result.ExitCode, 0) << locale << ": " << result.Err.toStdString();
    }
}

// nan, -inf and the overflowing 1e999 get the same range message as a plain out-of-range number.
TEST(ReportArguments, CoordinatesOutsideTheGlobeOrNotFiniteAreRefused) {
    const ReportProcess report;
    // The swap hint is given only when both values fit the other way round. In the Tokyo case,
    // 139.69 fits as a longitude and 35.68 as a latitude. A longitude of 100 cannot be a latitude,
    // so that case gets no hint.
    const Refused cases[] = {
        {{"--latitude", "90.5"},
         "--latitude: expected a number of degrees from -90 to 90, got '90.5'"},
        {{"--latitude", "-91"},
         "--latitude: expected a number of degrees from -90 to 90, got '-91'"},
        {{"--longitude", "180.01"},
         "--longitude: expected a number of degrees from -180 to 180, got '180.01'"},
        {{"--longitude", "nan"},
         "--longitude: expected a number of degrees from -180 to 180, got 'nan'"},
        {{"--latitude", "-inf"},
         "--latitude: expected a number of degrees from -90 to 90, got '-inf'"},
        {{"--latitude", "1e999"},
         "--latitude: expected a number of degrees from -90 to 90, got '1e999'"},
        // Tokyo with its coordinates the wrong way round.
        {{"--longitude", "35.68", "--latitude", "139.69"},
         "--latitude: expected a number of degrees from -90 to 90, got '139.69'; swapped? try "
         "--latitude 35.68 --longitude 139.69"},
        // No swap would help: the longitude is no latitude either.
        {{"--longitude", "100", "--latitude", "139.69"},
         "--latitude: expected a number of degrees from -90 to 90, got '139.69'"},
    };
    const QStringList place{"--date", "2024-06-06", "--time", "12:00", "--zone", "UTC"};
    for (const Refused& c : cases) {
        ExpectRefused(report, {place + c.Arguments, c.Message});
    }
    // The bounds are inclusive: both poles, each paired with both ends of the longitude range, run
    // with status 0.
    for (const char* edge : {"-90", "90"}) {
        EXPECT_EQ(
            report.Run(place + QStringList{"--latitude", edge, "--longitude", "-180"}).ExitCode, 0);
        EXPECT_EQ(
            report.Run(place + QStringList{"--latitude", edge, "--longitude", "180"}).ExitCode, 0);
    }
}

// A repeated option is refused even when both values agree. -h and --help count as the same
// option, and a repeated --mark is named even when --picture is given.
TEST(ReportArguments, EachOptionIsGivenOnce) {
    const ReportProcess report;
    const Refused cases[] = {
        {{"--json", "--json"}, "--json: given more than once"},
        {{"--batch", "--batch"}, "--batch: given more than once"},
        {{"--zone", "UTC", "--zone", "UTC"}, "--zone: given more than once"},
        {{"--latitude", "1", "--latitude", "2"}, "--latitude: given more than once"},
        {{"--help", "-h"}, "--help: given more than once"},
        {{"--details", "--details"}, "--details: given more than once"},
        {{"--picture", "a.png", "--picture", "b.png"}, "--picture: given more than once"},
        {{"--picture", "a.png", "--mark", "Plato", "--mark", "Tycho"},
         "--mark: given more than once"},
    };
    for (const Refused& c : cases) {
        ExpectRefused(report, c);
    }
}

TEST(ReportArguments, MessagesStayOnePrintableLine) {
    const ReportProcess report;
    // When both --picture and --orientation hold newlines, only the orientation is reported. The
    // Unknown option case keeps Qt's own wording and adds no program-specific text after the
    // prefix.
    const Refused cases[] = {
        {{"--date", "2024-06-06\nerror: forged"},
         "--date: expected YYYY-MM-DD, a date from 1600-01-01 to 3999-12-31, got "
         "'2024-06-06\\nerror: forged'"},
        {{"--time", "12:00\r\x1b[1m"},
         "--time: expected HH:MM or HH:MM:SS, got '12:00\\r\\x1b[1m'"},
        {{"--zone", "Europe/Berlin\u202e"},
         "--zone: unknown time zone 'Europe/Berlin\\u202e'; close ids: Europe/Berlin"},
        {{"--decimals", "\t"}, "--decimals: expected 0 or 1, got '\\t'"},
        {{"line\u2028break"}, "unexpected argument 'line\\u2028break'"},
        {{"--picture", "moon\n.png", "--orientation", "up\n"},
         "--orientation: expected north-up, south-up, mirror or zenith-up, got 'up\\n'"},
        // Found by the fuzz target: Qt's own message names the option as typed.
        {{"-\x7f"}, "Unknown option '\\x7f'."},
        {{"--zone", "UTC\uFFFB\u200B"},
         "--zone: unknown time zone 'UTC\\ufffb\\u200b'; give a zone id such as Europe/Berlin, "
         "UTC or UTC+01:00"},
    };
    for (const Refused& c : cases) {
        ExpectRefused(report, c);
    }
}

}  // namespace
