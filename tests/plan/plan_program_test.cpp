// selvar-plan run as a program: its windows against the library's, each
// format, exit status 0 when nothing is found, 2 with one line for a bad
// argument or feature, and the stored place.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "plan_process.h"
#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "selvar_identity.h"

namespace {

// Copernicus at sunrise from Berlin in January and February 2025: two
// windows, the Moon high in the evening.
const QStringList kCopernicus{"--feature", "copernicus",  "--zone", "Europe/Berlin", "--locale",
                              "en_GB",     "--longitude", "13.4",   "--latitude",    "52.5",
                              "--from",    "2025-01-01",  "--to",   "2025-02-28"};

// The first list is taken by value, so the shared kCopernicus stays as it was.
QStringList With(QStringList arguments, const QStringList& more) {
    return arguments + more;
}

QDateTime IsoTime(const QJsonValue& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

TEST(PlanProgram, FindsTheWindowsInEachFormat) {
    const PlanProcess plan;
    const PlanRun json = plan.Run(With(kCopernicus, {"--format", "json"}));
    ASSERT_EQ(json.ExitCode, 0) << json.Err.toStdString();
    EXPECT_TRUE(json.Err.isEmpty());
    const QJsonArray windows = QJsonDocument::fromJson(json.Out).array();
    ASSERT_EQ(windows.size(), 2) << json.Out.toStdString();
    // The first window: 16:52:32 to 01:37:24 local time, within a minute
    // (the engine may move its figures by seconds).
    const QDateTime start(QDate(2025, 1, 8), QTime(16, 52, 32), QTimeZone("Europe/Berlin"));
    const QDateTime end(QDate(2025, 1, 9), QTime(1, 37, 24), QTimeZone("Europe/Berlin"));
    // Each end of the window is allowed to differ by up to 60 seconds, in either direction.
    EXPECT_LE(std::abs(IsoTime(windows[0].toObject()["start"]).secsTo(start)), 60);
    EXPECT_LE(std::abs(IsoTime(windows[0].toObject()["end"]).secsTo(end)), 60);
    // Berlin is at +01:00 in winter.
    EXPECT_TRUE(windows[0].toObject()["start"].toString().endsWith("+01:00"));

    const PlanRun csv = plan.Run(With(kCopernicus, {"--format", "csv"}));
    ASSERT_EQ(csv.ExitCode, 0);
    // trimmed removes the last newline, so the split gives the header and two windows.
    const QList<QByteArray> lines = csv.Out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("start,end,sun_height_start_deg,"));
    // The CSV's first start time must equal the JSON's, since both come from the same search.
    EXPECT_TRUE(lines[1].startsWith(windows[0].toObject()["start"].toString().toUtf8() + ','));

    const PlanRun text = plan.Run(kCopernicus);
    ASSERT_EQ(text.ExitCode, 0);
    EXPECT_TRUE(text.Out.startsWith("Copernicus at sunrise: the Sun 0° to 6° over it"))
        << text.Out.toStdString();
    EXPECT_EQ(text.Out.count('\n'), 6);  // two heading lines, a blank, a header, two windows

    const PlanRun ics = plan.Run(With(kCopernicus, {"--format", "ics"}));
    ASSERT_EQ(ics.ExitCode, 0);
    icalcomponent* calendar = icalparser_parse_string(ics.Out.constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 2);
    icalcomponent_free(calendar);

    // --limit keeps the first.
    const PlanRun first = plan.Run(With(kCopernicus, {"--format", "json", "--limit", "1"}));
    const QJsonArray limited = QJsonDocument::fromJson(first.Out).array();
    ASSERT_EQ(limited.size(), 1);
    // The one window kept equals the first full window, so --limit cuts the list without changing
    // the search.
    EXPECT_EQ(limited[0], windows[0]);
}

TEST(PlanProgram, FindingNothingIsSuccessAndSaidSo) {
    const PlanProcess plan;
    // The Moon never reaches 80 degrees at 52.5 north.
    const QStringList nothing = With(kCopernicus, {"--moon-altitude", "80"});
    // The search itself succeeds; an empty result still exits with 0 and states that nothing was
    // found.
    const PlanRun text = plan.Run(nothing);
    EXPECT_EQ(text.ExitCode, 0);
    EXPECT_TRUE(
        text.Out.endsWith("No window found: the conditions never hold together in this "
                          "range.\n"))
        << text.Out.toStdString();
    const PlanRun json = plan.Run(With(nothing, {"--format", "json"}));
    EXPECT_EQ(json.ExitCode, 0);
    EXPECT_EQ(json.Out.toStdString(), "[]\n");
}

TEST(PlanProgram, ABadArgumentOrFeatureIsStatusTwoInOneLine) {
    const PlanProcess plan;
    struct Case {
        QStringList arguments;
        const char* error;
    };
    // Unknown names get close suggestions. "R osse" fits both "Ross E" and "Rosse" and is refused
    // as ambiguous. An unknown zone with no close ids gets a general hint instead. Each message is
    // prefixed with "selvar-plan: ".
    const Case cases[] = {
        {{"--feature", "Copernicos", "--longitude", "0", "--latitude", "0"},
         "selvar-plan: --feature: unknown feature 'Copernicos'; close names: Copernicus, "
         "Copernicus A, Copernicus B, Copernicus C, Copernicus D\n"},
        {{"--feature", "R osse", "--longitude", "0", "--latitude", "0"},
         "selvar-plan: --feature: the feature name 'R osse' fits several features: Ross E, "
         "Rosse\n"},
        {{"--feature", "Plato", "--zone", "Mars/Olympus"},
         "selvar-plan: --zone: unknown time zone 'Mars/Olympus'; give a zone id such as "
         "Europe/Berlin, UTC or UTC+01:00\n"},
        {{"--point", "1,2", "--latitude", "95"},
         "selvar-plan: --latitude: expected a number of degrees from -90 to 90, got '95'\n"},
        {{"--tonight", "--format", "pdf"},
         "selvar-plan: --format: expected text, csv, json or ics, got 'pdf'\n"},
    };
    for (const Case& c : cases) {
        const PlanRun run = plan.Run(c.arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.Err.toStdString(), c.error);
        // Standard output stays empty, so nothing partial is left where a result would go.
        EXPECT_TRUE(run.Out.isEmpty());
    }
    // --help and --version are not errors; both exit with 0 and write to standard output.
    const PlanRun help = plan.Run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage: selvar-plan --feature NAME"));
    const PlanRun version = plan.Run({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, QByteArray("selvar-plan ") + kSelvarVersion + "\n");
}

// A result that cannot be written is a failure, not a silent success.
TEST(PlanProgram, AResultThatCannotBeWrittenIsStatusOne) {
    // A write to /dev/full fails for lack of space, which makes the output failure happen on
    // demand.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "needs /dev/full, a file that is always full";
    }
    const PlanProcess plan;
    const PlanRun run = plan.Run(kCopernicus, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err.toStdString(), "selvar-plan: cannot write the result to standard output\n");
}

TEST(PlanProgram, ListsTonightsFeaturesLargestFirst) {
    const PlanProcess plan;
    const PlanRun run =
        plan.Run({"--tonight", "--from", "2025-01-09", "--zone", "Europe/Berlin", "--longitude",
                  "13.4", "--latitude", "52.5", "--format", "json", "--limit", "10"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(run.Out).array();
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list[0].toObject()["name"].toString(), "Mare Insularum");
    // The first value lies above any diameter, so the first entry always passes the ordering
    // check.
    double previous = 1e9;
    for (const QJsonValue& entry : list) {
        const QJsonObject o = entry.toObject();
        EXPECT_LE(o["diameter_km"].toDouble(), previous);
        previous = o["diameter_km"].toDouble();
        EXPECT_TRUE(o["lighting"] == "sunrise" || o["lighting"] == "sunset");
        // Each feature's Sun height stays within the default band of 0 to 6 degrees.
        EXPECT_GE(o["sun_height_start_deg"].toDouble(), 0.0);
        EXPECT_LE(o["sun_height_end_deg"].toDouble(), 6.0);
    }
}

// The place comes from the window's stored preferences when not given.
TEST(PlanProgram, TakesTheStoredPlaceAndLeavesItAsItWas) {
#ifdef _WIN32
    GTEST_SKIP() << "the store is the user's real registry key on Windows";
#endif
    const PlanProcess plan;
    const QStringList search{"--feature",  "Copernicus", "--zone",     "Europe/Berlin", "--from",
                             "2025-01-01", "--to",       "2025-02-28", "--format",      "json"};
    {
        platform::RegistryKey key(plan.PreferencesPath());
        platform::SaveDisplayPreferences(key, {true, 13.4, 52.5});
    }
    QFile file(plan.PreferencesPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // This snapshot is compared at the end, so any write by the program to the stored preferences
    // would show.
    const QByteArray before = file.readAll();
    file.close();
    const PlanRun stored = plan.Run(search);
    const PlanRun given = plan.Run(With(search, {"--longitude", "13.4", "--latitude", "52.5"}));
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err.toStdString();
    // Output with the stored place must equal output with the same place given on the command
    // line.
    EXPECT_EQ(stored.Out, given.Out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
