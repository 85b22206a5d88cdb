// The command line of selvar-plan: what each option sets, and a one-line
// message naming the argument for each bad one; the zone argument's rules.
#include "app/plan/plan_arguments.h"

#include <gtest/gtest.h>

#include "app/command_line/zone_argument.h"

namespace plan {
namespace {

// ParsePlanArguments reads the whole command line with the program name first, so this helper puts
// "selvar-plan" in front and each test lists only the options.
std::variant<PlanOptions, QString> Parse(const QStringList& arguments) {
    return ParsePlanArguments(QStringList{QStringLiteral("selvar-plan")} + arguments);
}

// One line that sets every option checks that each value reaches its field. Shorter lines then
// cover the point, colongitude and tonight targets, and the fields a target leaves at their
// defaults.
TEST(ParsePlanArguments, ReadsEveryOption) {
    const auto parsed = Parse({"--feature",
                               "Mons Rümker",
                               "--lighting",
                               "sunset",
                               "--sun-height",
                               "-1,12.5",
                               "--subsolar-latitude",
                               "-1.2",
                               "--subsolar-latitude-tolerance",
                               "0.3",
                               "--from",
                               "2026-02-03",
                               "--to",
                               "2026-05-06",
                               "--moon-altitude",
                               "20",
                               "--sky",
                               "night",
                               "--zone",
                               "America/New_York",
                               "--locale",
                               "de_DE",
                               "--longitude",
                               "-73.9",
                               "--latitude",
                               "40.7",
                               "--format",
                               "ics",
                               "--limit",
                               "3"});
    // When the parse fails, the variant holds the parser's message, and streaming it shows why the
    // case broke instead of only that a string came back.
    ASSERT_TRUE(std::holds_alternative<PlanOptions>(parsed))
        << std::get<QString>(parsed).toStdString();
    const PlanOptions& o = std::get<PlanOptions>(parsed);
    EXPECT_EQ(o.Feature, QStringLiteral("Mons Rümker"));
    EXPECT_EQ(o.Side, planner::Lighting::Sunset);
    // The value after --sun-height is split at the comma, so "-1,12.5" gives -1 and 12.5. A value
    // that starts with a minus is still taken as the option's value and not as another option.
    EXPECT_EQ(o.SunHeightMinDeg, -1.0);
    EXPECT_EQ(o.SunHeightMaxDeg, 12.5);
    ASSERT_TRUE(o.SubsolarLatitude);
    EXPECT_EQ(o.SubsolarLatitude->LatitudeDeg, -1.2);
    EXPECT_EQ(o.SubsolarLatitude->ToleranceDeg, 0.3);
    EXPECT_EQ(o.From, QDate(2026, 2, 3));
    EXPECT_EQ(o.To, QDate(2026, 5, 6));
    EXPECT_EQ(o.MoonAltitudeMinDeg, 20.0);
    EXPECT_EQ(o.Sky, ephemeris::SkyClass::Night);
    EXPECT_EQ(o.Zone.id(), "America/New_York");
    EXPECT_EQ(o.Locale.name(), "de_DE");
    EXPECT_EQ(o.Longitude, -73.9);
    EXPECT_EQ(o.Latitude, 40.7);
    EXPECT_EQ(o.Format, PlanFormat::ICalendar);
    EXPECT_EQ(o.Limit, 3u);

    // Only --point is given here, so every other field keeps its default. That includes a Limit of
    // 0, a value that --limit itself refuses.
    const PlanOptions point = std::get<PlanOptions>(Parse({"--point", "-20.08,9.62"}));
    ASSERT_TRUE(point.Point);
    EXPECT_EQ(point.Point->LongitudeDeg, -20.08);
    EXPECT_EQ(point.Point->LatitudeDeg, 9.62);
    EXPECT_EQ(point.Side, planner::Lighting::Sunrise);  // the defaults
    EXPECT_EQ(point.SunHeightMinDeg, 0.0);
    EXPECT_EQ(point.SunHeightMaxDeg, 6.0);
    EXPECT_EQ(point.MoonAltitudeMinDeg, 15.0);
    EXPECT_EQ(point.Sky, ephemeris::SkyClass::NauticalTwilight);
    EXPECT_EQ(point.Format, PlanFormat::Text);
    EXPECT_EQ(point.Limit, 0u);

    // --colongitude is accepted only together with --colongitude-tolerance; the failure cases
    // below show the message each one gives when alone.
    const PlanOptions colongitude =
        std::get<PlanOptions>(Parse({"--colongitude", "355.5", "--colongitude-tolerance", "1"}));
    ASSERT_TRUE(colongitude.Colongitude);
    EXPECT_EQ(colongitude.Colongitude->ColongitudeDeg, 355.5);

    // --tonight takes --min-diameter, which is refused without it, and still takes --from and
    // --zone.
    const PlanOptions tonight = std::get<PlanOptions>(Parse(
        {"--tonight", "--min-diameter", "50", "--from", "2026-01-01", "--zone", "UTC-03:30"}));
    EXPECT_TRUE(tonight.Tonight);
    EXPECT_EQ(tonight.MinDiameterKm, 50.0);
    // A fixed offset never changes, so reading it at the current instant is stable: -(3 × 3600 +
    // 30 × 60) = -12600 seconds.
    EXPECT_EQ(tonight.Zone.offsetFromUtc(QDateTime::currentDateTimeUtc()), -12600);
}

// Every bad line must come back as a string rather than options. The string must match the
// expected text exactly and hold no newline, so it can be shown as a single error line.
TEST(ParsePlanArguments, NamesTheBadArgumentInOneLine) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Most messages follow "--option: what was expected, got 'value'". "--point 1,95" fails on the
    // latitude range alone, and "--point 1" fails for lacking a comma. The "sun\nset" case shows a
    // newline in a value echoed as backslash-n, which keeps the message on one line. The last two
    // messages use a different style, capitalised and ending in a full stop.
    const Case cases[] = {
        {{},
         "give --feature NAME, --point LON,LAT or --colongitude DEG with "
         "--colongitude-tolerance DEG (or --tonight)"},
        {{"--feature", "Plato", "--point", "1,2"},
         "--feature, --point and --colongitude: give only one"},
        {{"--feature", "Plato", "--feature", "Tycho"}, "--feature: given more than once"},
        {{"--tonight", "--tonight"}, "--tonight: given more than once"},
        {{"--tonight", "--feature", "Plato"}, "--feature: not used with --tonight"},
        {{"--feature", "Plato", "--min-diameter", "5"}, "--min-diameter: used with --tonight only"},
        {{"--point", "1"},
         "--point: expected LON,LAT in degrees, selenographic longitude -360 to 360 (east "
         "positive) and latitude -90 to 90, got '1'"},
        {{"--point", "1,95"},
         "--point: expected LON,LAT in degrees, selenographic longitude -360 to 360 (east "
         "positive) and latitude -90 to 90, got '1,95'"},
        {{"--colongitude", "20"}, "--colongitude: needs --colongitude-tolerance DEG"},
        {{"--colongitude-tolerance", "2"}, "--colongitude-tolerance: needs --colongitude DEG"},
        {{"--colongitude", "20", "--colongitude-tolerance", "0"},
         "--colongitude-tolerance: expected more than 0 degrees, got '0'"},
        {{"--colongitude", "361", "--colongitude-tolerance", "1"},
         "--colongitude: expected a number of degrees from 0 to 360, got '361'"},
        {{"--colongitude", "20", "--colongitude-tolerance", "1", "--lighting", "sunset"},
         "--lighting: not used with --colongitude, which fixes the lighting by itself"},
        {{"--feature", "Plato", "--lighting", "noon"},
         "--lighting: expected sunrise or sunset, got 'noon'"},
        {{"--feature", "Plato", "--sun-height", "6,0"},
         "--sun-height: expected MIN,MAX in degrees from -90 to 90 with MIN below MAX, got "
         "'6,0'"},
        {{"--feature", "Plato", "--subsolar-latitude", "1"},
         "--subsolar-latitude: needs --subsolar-latitude-tolerance DEG"},
        {{"--feature", "Plato", "--from", "2026-02-30"},
         "--from: expected YYYY-MM-DD, a date from 1600-01-01 to 3999-12-31, got '2026-02-30'"},
        {{"--feature", "Plato", "--from", "2026-02-03", "--to", "2026-02-02"},
         "--to: 2026-02-02 is before --from 2026-02-03"},
        {{"--feature", "Plato", "--moon-altitude", "nan"},
         "--moon-altitude: expected a number of degrees from -90 to 90, got 'nan'"},
        {{"--feature", "Plato", "--sky", "dark"},
         "--sky: expected day, civil, nautical, astronomical or night, got 'dark'"},
        {{"--feature", "Plato", "--zone", "Europe/Berln"},
         "--zone: unknown time zone 'Europe/Berln'; close ids: Europe/Berlin"},
        {{"--feature", "Plato", "--zone", "UTC+15"},
         "--zone: unknown time zone 'UTC+15'; write a fixed offset as UTC+hh or UTC+hh:mm, up "
         "to 14 hours, such as UTC+02 or UTC-03:30"},
        {{"--feature", "Plato", "--locale", "xx_YY"}, "--locale: unknown locale 'xx_YY'"},
        {{"--feature", "Plato", "--longitude", "inf"},
         "--longitude: expected a number of degrees from -180 to 180, got 'inf'"},
        {{"--feature", "Plato", "--latitude", "-90.5"},
         "--latitude: expected a number of degrees from -90 to 90, got '-90.5'"},
        {{"--feature", "Plato", "--format", "xml"},
         "--format: expected text, csv, json or ics, got 'xml'"},
        {{"--feature", "Plato", "--limit", "0"},
         "--limit: expected a whole number of 1 or more, got '0'"},
        {{"--feature", "Plato", "--limit", "-2"},
         "--limit: expected a whole number of 1 or more, got '-2'"},
        {{"--tonight", "--min-diameter", "-1"},
         "--min-diameter: expected a number of kilometres, 0 or more, got '-1'"},
        {{"--feature", "Plato", "extra"}, "unexpected argument 'extra'"},
        {{"--feature", "Plato", "--lighting", "sun\nset"},
         "--lighting: expected sunrise or sunset, got 'sun\\nset'"},
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"--feature"}, "Missing value after '--feature'."},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        // The case table has no labels, so the joined arguments name the case that failed.
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << c.arguments.join(' ').toStdString();
        const QString message = std::get<QString>(parsed);
        EXPECT_EQ(message.toStdString(), c.message);
        // This holds for every case, including values that contain a newline themselves.
        EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    }
}

// ParseZone takes database ids, including older aliases, and "UTC" in any case. It also takes
// UTC+hh or UTC+hh:mm with two-digit hours up to 14. Anything else comes back as a message string.
TEST(ParseZone, TakesDatabaseIdsUtcAndFixedOffsetsOnly) {
    struct Good {
        const char* text;
        // Offsets are read at noon UTC in mid-January, so zones with daylight saving give their
        // winter offset. Asia/Kolkata gives 5.5 × 3600 = 19800, and UTC+14:00 gives the largest
        // accepted, 14 × 3600 = 50400.
        int offset;  // in January 2026
    };
    // "UTC" and the fixed offsets in any case; old aliases of the database.
    for (const Good& g :
         {Good{"UTC", 0}, Good{"utc", 0}, Good{"UTC+01", 3600}, Good{"utc+01:00", 3600},
          Good{"UTC-03:30", -12600}, Good{"UTC+14:00", 50400}, Good{"Asia/Kolkata", 19800},
          Good{"Asia/Calcutta", 19800}}) {
        const auto zone = command_line::ParseZone(QString::fromLatin1(g.text));
        ASSERT_TRUE(std::holds_alternative<QTimeZone>(zone)) << g.text;
        EXPECT_EQ(std::get<QTimeZone>(zone).offsetFromUtc(
                      QDateTime(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc())),
                  g.offset)
            << g.text;
    }
    // These are refused: one-digit hours, more than 14 hours, a minute of 60, a wrongly cased
    // database id, a bare offset without UTC, abbreviations, a city alone, and path-like ids.
    for (const char* bad : {"UTC+1", "utc+2", "UTC+14:30", "UTC+01:60", "Europe/berlin", "",
                            "+01:00", "IST", "Berlin", "posix/Europe/Berlin", "Europe/../UTC"}) {
        EXPECT_TRUE(
            std::holds_alternative<QString>(command_line::ParseZone(QString::fromLatin1(bad))))
            << bad;
    }
    // CloseZoneIds matches without regard to case, so the exact id comes first. The second
    // argument caps the list, which the next check bounds at 5.
    EXPECT_EQ(command_line::CloseZoneIds(QStringLiteral("europe/berlin"), 5).value(0),
              QStringLiteral("Europe/Berlin"));
    EXPECT_LE(command_line::CloseZoneIds(QStringLiteral("America"), 5).size(), 5);
}

}  // namespace
}  // namespace plan
