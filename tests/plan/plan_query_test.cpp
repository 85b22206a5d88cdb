// A plan's query as the planner's search: local dates to a range of
// Universal Time, which night is tonight, and the words of the headings.
#include "app/plan/plan_query.h"

#include <gtest/gtest.h>

#include "ephemeris/time_scales.h"

namespace plan {
namespace {

// One second in days, the unit of Julian days; the tolerance for every instant compared below.
constexpr double kSecond = 1.0 / 86400.0;

// SearchOf turns the first date's local midnight and the last date's end into Universal Time. In
// Berlin, 1 March 00:00 at +01:00 is 28 February 23:00 UT. The end of 31 March is 1 April 00:00
// local at +02:00, so it is 31 March 22:00 UT.
TEST(SearchOf, RunsFromTheStartOfTheFirstDateToTheEndOfTheLast) {
    PlanQuery query;
    query.Target = planner::LightingTarget{-20.0786, 9.6209};
    query.Zone = QTimeZone("Europe/Berlin");
    query.From = QDate(2025, 3, 1);
    query.To = QDate(2025, 3, 31);
    // Limit is carried over as MaxWindows.
    query.Limit = 4;
    const planner::TerminatorSearch search = SearchOf(query);
    EXPECT_NEAR(search.FromJd, ephemeris::JulianDay(2025, 2, 28, 23), kSecond);  // +01:00
    EXPECT_NEAR(search.ToJd, ephemeris::JulianDay(2025, 3, 31, 22), kSecond);    // +02:00
    EXPECT_EQ(search.MaxWindows, 4u);
    // Where the clocks skip midnight, the date starts at 01:00.
    query.Zone = QTimeZone("America/Santiago");
    query.From = QDate(2024, 9, 8);
    // In Santiago 01:00 local on that date at −03:00 is 04:00 UT.
    EXPECT_NEAR(SearchOf(query).FromJd, ephemeris::JulianDay(2024, 9, 8, 4), kSecond);
}

TEST(LocalDateTimeOf, GivesTheLocalInstantToTheSecond) {
    const QTimeZone berlin("Europe/Berlin");
    // 2025-01-01 00:00:00 UT, and 0.4 s and 0.6 s after it.
    const double jd = ephemeris::JulianDay(2025, 1, 1, 0);
    const QDateTime local = LocalDateTimeOf(jd, berlin);
    EXPECT_EQ(local.date(), QDate(2025, 1, 1));
    EXPECT_EQ(local.time(), QTime(1, 0, 0));
    EXPECT_EQ(local.timeZone(), berlin);
    EXPECT_EQ(LocalDateTimeOf(jd + 0.4 * kSecond, berlin).time(), QTime(1, 0, 0));
    EXPECT_EQ(LocalDateTimeOf(jd + 0.6 * kSecond, berlin).time(), QTime(1, 0, 1));
    // JulianDayOf takes the local instant back to the same Julian day.
    EXPECT_NEAR(JulianDayOf(local), jd, 1e-9);
}

// TonightSearchOf always ends at the next local noon, and the night runs noon to noon; in Berlin
// in January, local noon is 11:00 UT.
TEST(TonightSearchOf, TakesTheNightUnderWayOrTheNextOne) {
    TonightQuery query;
    query.Place = {13.4, 52.5};
    query.Zone = QTimeZone("Europe/Berlin");
    const auto berlin = [&](int day, int hour) {
        return QDateTime(QDate(2025, 1, day), QTime(hour, 0), query.Zone);
    };
    // 12:00 local on the 9th at +01:00.
    const double noon9 = ephemeris::JulianDay(2025, 1, 9, 11);
    const double noon10 = noon9 + 1.0;
    // At 03:00 in the dark: the rest of the night that began on the 9th.
    const auto early = TonightSearchOf(query, berlin(10, 3));
    EXPECT_NEAR(early.FromJd, ephemeris::JulianDay(2025, 1, 10, 2), kSecond);
    EXPECT_NEAR(early.ToJd, noon10, kSecond);
    EXPECT_EQ(NightOf(query, berlin(10, 3)), QDate(2025, 1, 9));
    // At 10:00 in daylight and at 14:00: the night to come, from now.
    const auto morning = TonightSearchOf(query, berlin(9, 10));
    EXPECT_NEAR(morning.FromJd, noon9, kSecond);
    EXPECT_NEAR(morning.ToJd, noon10, kSecond);
    // After noon the start is now: 14:00 local is 13:00 UT.
    const auto afternoon = TonightSearchOf(query, berlin(9, 14));
    EXPECT_NEAR(afternoon.FromJd, ephemeris::JulianDay(2025, 1, 9, 13), kSecond);
    EXPECT_NEAR(afternoon.ToJd, noon10, kSecond);
    EXPECT_EQ(NightOf(query, berlin(9, 14)), QDate(2025, 1, 9));
    // A date given: that night, noon to noon.
    query.Night = QDate(2025, 1, 9);
    const auto given = TonightSearchOf(query, berlin(20, 3));
    EXPECT_NEAR(given.FromJd, noon9, kSecond);
    EXPECT_NEAR(given.ToJd, noon10, kSecond);
}

// The query sets no Moon altitude, so the 15° in the conditions is the query's own default.
TEST(WindowsResultOf, SaysWhatWasSought) {
    const QLocale english(QStringLiteral("en_GB"));
    PlanQuery query;
    query.FeatureName = QStringLiteral("Copernicus");
    query.Target = planner::LightingTarget{-20.0786, 9.6209, planner::Lighting::Sunset, -1.5, 10.0};
    query.SubsolarLatitude = planner::SubsolarLatitudeLimit{-1.0, 0.25};
    query.Sky = ephemeris::SkyClass::Night;
    query.From = QDate(2025, 1, 1);
    query.To = QDate(2025, 12, 31);
    WindowsResult result = WindowsResultOf(query, {}, english);
    EXPECT_EQ(result.Title.toStdString(), "Copernicus at sunset");
    EXPECT_EQ(result.Conditions.toStdString(),
              "the Sun -1.5° to 10° over it, the sub-solar latitude -1° ± 0.25°, the Moon at or "
              "above 15°, a night sky");
    EXPECT_EQ(result.Range.toStdString(), "2025-01-01 to 2025-12-31");
    EXPECT_TRUE(result.SunHeights);

    // With no name the title gives the point, signs turned into W and N and rounded to two places,
    // in the locale's decimal comma, while the words stay English.
    query.FeatureName.clear();
    EXPECT_EQ(WindowsResultOf(query, {}, QLocale(QStringLiteral("de_DE"))).Title.toStdString(),
              "The point 20,08° W, 9,62° N at sunset");
    // A colongitude target has no Sun height over a point, so SunHeights is false.
    query.Target = planner::ColongitudeTarget{355.0, 1.5};
    result = WindowsResultOf(query, {}, english);
    EXPECT_EQ(result.Title.toStdString(), "Colongitude 355° ± 1.5°");
    EXPECT_FALSE(result.SunHeights);
}

// Latitude −43.2958 becomes 43.30° S and longitude −11.2153 becomes 11.22° W, both to two places;
// the diameter is given to one place, 85.3 km.
TEST(FeatureDescription, SaysTypeSizeAndPlace) {
    const planner::LunarFeature tycho{"Tycho", "crater", -43.2958, -11.2153, 85.2938, 6163};
    EXPECT_EQ(FeatureDescription(tycho, QLocale(QStringLiteral("en_GB"))).toStdString(),
              "crater, 85.3 km, 43.30° S, 11.22° W");
    // Large numbers without the locale's grouping.
    const planner::LunarFeature imbrium{"Mare Imbrium", "mare", 34.7, -14.9, 1145.53, 3678};
    // 1145.53 km is written 1145,5, with the German decimal comma but no thousands separator.
    EXPECT_EQ(FeatureDescription(imbrium, QLocale(QStringLiteral("de_DE"))).toStdString(),
              "mare, 1145,5 km, 34,70° N, 14,90° W");
}

}  // namespace
}  // namespace plan
