/*
 * Checks how the Moon's rise and set become the window's two text lines. WriteRiseSetLines turns
 * one engine result for a Universal Time day into lblMoonRise and lblMoonSet. It shifts each event
 * into the place's zone and writes a "none" wording for each kind of missing event.
 * ShowRiseSetLines takes the UT day of the cycle instant, asks the engine for that day at the
 * stored longitude and latitude, and passes the result to WriteRiseSetLines. A place that is not a
 * finite number never reaches the engine.
 */
#include "app/display/show_rise_set_lines.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "display_fixture.h"

namespace display {
namespace {

// Seconds after 0h UT, the unit the table's engine results use; At(14, 23, 59) is 50400 + 1380 +
// 59 = 51839.
constexpr std::int32_t At(int hour, int minute, int second = 0) {
    return hour * 3600 + minute * 60 + second;
}

// One table row: the zone and UT day the lines are written for, the engine's rise and set, and the
// two expected lines.
struct RiseSetCase {
    const char* Title;
    const char* Zone;
    datetime::DayNumber UniversalDay;
    astro::RiseSetTimes Times;
    const char* RiseLine;
    const char* SetLine;
};

// Hand-made engine results; each line's local time and date worked out by
// hand from the zone's offset on that day (Tokyo +9, Los Angeles -8 in
// winter and -7 in summer, London +0).
// clang-format off
const RiseSetCase kCases[] = {
    {"both times on the picked day, seconds cut", "Europe/London", Day(2021, 3, 5), {At(14, 23, 59), At(3, 5)}, "Moonrise: 14:23  -  05/03/2021", "Moonset:  03:05  -  05/03/2021"},
    {"a rise late in the UT day east of Greenwich is on the next local date", "Asia/Tokyo", Day(2021, 3, 5), {At(20, 0), At(8, 10)}, "Moonrise: 05:00  -  06/03/2021", "Moonset:  17:10  -  05/03/2021"},
    {"a set early in the UT day west of Greenwich is on the previous local date", "America/Los_Angeles", Day(2021, 3, 5), {At(15, 40), At(2, 0)}, "Moonrise: 07:40  -  05/03/2021", "Moonset:  18:00  -  04/03/2021"},
    {"summer time at the event's own moment", "America/Los_Angeles", Day(2021, 7, 5), {At(15, 40), At(2, 0)}, "Moonrise: 08:40  -  05/07/2021", "Moonset:  19:00  -  04/07/2021"},
    {"a grazing day: a rise but no set", "Europe/London", Day(2021, 3, 5), {At(14, 23), astro::kNeverRises}, "Moonrise: 14:23  -  05/03/2021", "Moonset:  none (below the horizon all day)"},
    {"a set but no rise", "Europe/London", Day(2021, 3, 5), {astro::kNeverRises, At(3, 5)}, "Moonrise: none (below the horizon all day)", "Moonset:  03:05  -  05/03/2021"},
    {"below the horizon all day", "Europe/Oslo", Day(2021, 3, 5), {astro::kNeverRises, astro::kNeverRises}, "Moonrise: none (below the horizon all day)", "Moonset:  none (below the horizon all day)"},
    {"above the horizon all day", "Europe/Oslo", Day(2021, 3, 5), {astro::kCircumpolar, astro::kCircumpolar}, "Moonrise: none (above the horizon all day)", "Moonset:  none (above the horizon all day)"},
    {"a UT day without a moonrise: the UT day, not the local one", "Asia/Tokyo", Day(2026, 12, 2), {astro::kNoEventOnDay, At(20, 0)}, "Moonrise: none on 02/12/2026 UT", "Moonset:  05:00  -  03/12/2026"},
    {"a UT day with neither", "America/Los_Angeles", Day(2004, 4, 8), {astro::kNoEventOnDay, astro::kNoEventOnDay}, "Moonrise: none on 08/04/2004 UT", "Moonset:  none on 08/04/2004 UT"},
    {"a day the engine does not cover", "Europe/London", 0, {astro::kDayOutOfRange, astro::kDayOutOfRange}, "Moonrise: none (outside the valid dates)", "Moonset:  none (outside the valid dates)"},
};
// clang-format on

TEST(WriteRiseSetLines, EachLineComesFromItsOwnField) {
    for (const RiseSetCase& c : kCases) {
        SCOPED_TRACE(c.Title);
        // A fresh fixture per row, since the rows use different zones.
        const DisplayFixture fixture(c.Zone);
        WindowTexts texts;
        // Lines of an earlier cycle that must not survive.
        texts.lblMoonRise = QStringLiteral("Moonrise: 01:01  -  01/01/2001");
        // Both lines hold stale text first, so a row fails if either line is left unwritten.
        texts.lblMoonSet = QStringLiteral("Moonset:  02:02  -  01/01/2001");
        WriteRiseSetLines(c.UniversalDay, c.Times, fixture.Context(), texts);
        EXPECT_EQ(texts.lblMoonRise.toStdString(), c.RiseLine);
        EXPECT_EQ(texts.lblMoonSet.toStdString(), c.SetLine);
    }
}

// Berlin is +1 in March, so 14:23 UT shows as 15.23. The picture's slashes become the "-" date
// separator, and the "." time separator replaces the colon.
TEST(WriteRiseSetLines, FollowsTheDatePictureAndSeparators) {
    const DisplayFixture fixture("Europe/Berlin", QStringLiteral("yyyy/mm/dd"), QStringLiteral("-"),
                                 QStringLiteral("."));
    WindowTexts texts;
    WriteRiseSetLines(Day(2021, 3, 5), {At(14, 23), At(3, 5)}, fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonRise.toStdString(), "Moonrise: 15.23  -  2021-03-05");
    EXPECT_EQ(texts.lblMoonSet.toStdString(), "Moonset:  04.05  -  2021-03-05");
    // The same texts are written again, so the set line must switch from a time to the "none on"
    // wording. That wording uses the same date picture.
    WriteRiseSetLines(Day(2021, 3, 5), {At(14, 23), astro::kNoEventOnDay}, fixture.Context(),
                      texts);
    EXPECT_EQ(texts.lblMoonSet.toStdString(), "Moonset:  none on 2021-03-05 UT");
}

// The engine's rise and set of the UT day at the stored place, in that order
// of arguments (a swapped longitude and latitude gives other times).
TEST(ShowRiseSetLines, AsksTheEngineForTheUniversalDayAtTheStoredPlace) {
    // The times of the place are not given to WriteRiseSetLines, so only the engine call inside
    // ShowRiseSetLines can use them.
    DisplayFixture fixture("Asia/Tokyo");
    fixture.Preferences.Longitude = 139.69;
    fixture.Preferences.Latitude = 35.68;
    // 22:00 UT on 5 March is 07:00 on 6 March in Tokyo, yet the engine must be asked for 5 March.
    const datetime::DayStamp universal = Ut(2021, 3, 5, 22, 0);  // 6 March local

    WindowTexts shown;
    ShowRiseSetLines(UniversalInstant(universal), fixture.Context(), shown);
    WindowTexts expected;
    WriteRiseSetLines(universal.Day, astro::MoonriseMoonset(universal.Day, 139.69, 35.68),
                      fixture.Context(), expected);
    // Computing the lines with the coordinates swapped shows that the argument order changes the
    // result. Without this, a swap inside ShowRiseSetLines would pass unnoticed.
    WindowTexts swapped;
    WriteRiseSetLines(universal.Day, astro::MoonriseMoonset(universal.Day, 35.68, 139.69),
                      fixture.Context(), swapped);

    EXPECT_EQ(shown.lblMoonRise, expected.lblMoonRise);
    EXPECT_EQ(shown.lblMoonSet, expected.lblMoonSet);
    EXPECT_NE(shown.lblMoonRise, swapped.lblMoonRise);
    // This rules out both sides matching only because both are empty.
    EXPECT_TRUE(shown.lblMoonRise.startsWith(QStringLiteral("Moonrise: ")));
}

// 2 December 2026 in Berlin (13.4 E, 52.5 N): the Moon rose at 23:25 UT the
// day before and rises next at 00:44 UT on 3 December, so the UT day has no
// moonrise; it sets at 11:56 UT, 12:56 in Berlin.
TEST(ShowRiseSetLines, ADayWithoutAMoonriseSaysSo) {
    DisplayFixture fixture("Europe/Berlin");
    fixture.Preferences.Longitude = 13.4;
    fixture.Preferences.Latitude = 52.5;
    WindowTexts texts;
    // At 20:00 UT the day in Berlin is still 2 December. The 11:56 UT set shows as 12:56 local.
    ShowRiseSetLines(UniversalInstant(Ut(2026, 12, 2, 20, 0)), fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonRise.toStdString(), "Moonrise: none on 02/12/2026 UT");
    EXPECT_EQ(texts.lblMoonSet.toStdString(), "Moonset:  12:56  -  02/12/2026");
    // The texts are reused, so the rise line must be replaced. The 00:44 UT rise on 3 December
    // shows as 01:44 in Berlin.
    ShowRiseSetLines(UniversalInstant(Ut(2026, 12, 3, 20, 0)), fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonRise.toStdString(), "Moonrise: 01:44  -  03/12/2026");
}

// Counts the engine's rise and set questions.
class CountingEphemeris : public MoonEphemeris {
  public:
    // Counts each call and then hands it to the real engine, so the lines stay the same as without
    // counting.
    astro::RiseSetTimes RiseSet(datetime::DayNumber day, double longitude,
                                double latitude) const override {
        ++asked;
        return MoonEphemeris::RiseSet(day, longitude, latitude);
    }
    // Mutable because RiseSet is const and the test holds the engine as a const object.
    mutable int asked = 0;
};

TEST(ShowRiseSetLines, APlaceThatIsNoNumberIsNeverGivenToTheEngine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each pair has exactly one coordinate that is NaN or infinite, on either side, so each
    // coordinate is checked on its own.
    const std::pair<double, double> places[] = {{nan, 35.0}, {139.0, nan}, {inf, 0.0}, {0.0, -inf}};
    for (const auto& [longitude, latitude] : places) {
        SCOPED_TRACE(testing::Message() << longitude << " " << latitude);
        DisplayFixture fixture("Europe/London");
        fixture.Preferences.Longitude = longitude;
        fixture.Preferences.Latitude = latitude;
        const CountingEphemeris engine;
        WindowTexts texts;
        // The engine is passed explicitly here so that its calls can be counted.
        ShowRiseSetLines(UniversalInstant(Ut(2021, 3, 5, 12, 0)), fixture.Context(), texts, engine);
        EXPECT_EQ(engine.asked, 0);
        EXPECT_EQ(texts.lblMoonRise.toStdString(), "Moonrise: none (no valid place)");
        EXPECT_EQ(texts.lblMoonSet.toStdString(), "Moonset:  none (no valid place)");
    }
}

// At noon UT on 1 January 1600, both lines take the "outside the valid dates" wording that the
// table's kDayOutOfRange row produces.
TEST(ShowRiseSetLines, TheFirstDayOfTheCalendarHasNoDayBeforeIt) {
    const DisplayFixture fixture("Europe/London");
    WindowTexts texts;
    ShowRiseSetLines(UniversalInstant(Ut(1600, 1, 1, 12, 0)), fixture.Context(), texts);
    EXPECT_EQ(texts.lblMoonRise.toStdString(), "Moonrise: none (outside the valid dates)");
    EXPECT_EQ(texts.lblMoonSet.toStdString(), "Moonset:  none (outside the valid dates)");
}

}  // namespace
}  // namespace display
