#include "app/report/remembering_ephemeris.h"

#include <gtest/gtest.h>

#include "datetime/calendar.h"

namespace report {
namespace {

void ExpectSamePosition(const astro::SkyPosition& a, const astro::SkyPosition& b) {
    EXPECT_EQ(a.RA, b.RA);
    EXPECT_EQ(a.Dec, b.Dec);
    EXPECT_EQ(a.Phase, b.Phase);
    EXPECT_EQ(a.Diameter, b.Diameter);
    EXPECT_EQ(a.Parallax, b.Parallax);
    EXPECT_EQ(a.Elongation, b.Elongation);
}

// What the report keeps must be exactly what the engine answers, in any
// order of questions: instants of one day, of one month, repeated ones,
// across month and year ends and at the ends of the calendar.
TEST(RememberingEphemeris, AnswersExactlyAsTheEngine) {
    const display::MoonEphemeris engine;
    const RememberingEphemeris remembering;
    std::vector<datetime::DayStamp> stamps;
    const datetime::DayNumber start = datetime::DMYToDayNumber(20, 12, 2023);
    for (int step = 0; step < 120; ++step) {  // 7h 13m apart: about 36 days
        const int seconds = step * (7 * 3600 + 13 * 60);
        stamps.push_back({start + seconds / 86400, seconds % 86400});
    }
    stamps.push_back(stamps[5]);  // asked again after others
    stamps.push_back({0, 0});
    stamps.push_back({datetime::kLastDay, 86399});
    stamps.push_back({-1, 3600});
    stamps.push_back({datetime::kLastDay + 1, 0});

    for (const datetime::DayStamp stamp : stamps) {
        SCOPED_TRACE(testing::Message() << stamp.Day << " " << stamp.Secs);
        EXPECT_EQ(remembering.PhaseFraction(stamp), engine.PhaseFraction(stamp));
        ExpectSamePosition(remembering.Position(stamp), engine.Position(stamp));
        EXPECT_EQ(remembering.PhaseEventsInMonth(stamp.Day), engine.PhaseEventsInMonth(stamp.Day));
        for (const auto& [longitude, latitude] : {std::pair{-116.6611, 33.3936}, {139.69, 35.68}}) {
            EXPECT_EQ(remembering.RiseSet(stamp.Day, longitude, latitude),
                      engine.RiseSet(stamp.Day, longitude, latitude));
        }
    }
}

}  // namespace
}  // namespace report
