#include "app/report/remembering_ephemeris.h"

#include <gtest/gtest.h>

#include "astro/phase_class.h"
#include "astro/sky_text.h"
#include "datetime/calendar.h"

namespace report {
namespace {

// The position is computed for its printed figures: the same RA and Dec
// texts and the same phase class as the engine's own.
void ExpectSamePrintedPosition(const astro::SkyPosition& a, const astro::SkyPosition& b) {
    EXPECT_EQ(astro::RightAscensionText(a.RA), astro::RightAscensionText(b.RA));
    EXPECT_EQ(astro::DeclinationText(a.Dec), astro::DeclinationText(b.Dec));
    EXPECT_EQ(astro::PhaseClassOf(a.Phase), astro::PhaseClassOf(b.Phase));
}

// What the report keeps must be what the engine answers, in any order of
// questions: instants of one day, of one month, repeated ones, across month
// and year ends and at the ends of the calendar.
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
        EXPECT_EQ(astro::PhaseClassOf(remembering.PhaseFraction(stamp)),
                  astro::PhaseClassOf(engine.PhaseFraction(stamp)));
        ExpectSamePrintedPosition(remembering.Position(stamp), engine.Position(stamp));
        EXPECT_EQ(remembering.PhaseEventsInMonth(stamp.Day), engine.PhaseEventsInMonth(stamp.Day));
        for (const auto& [longitude, latitude] : {std::pair{-116.6611, 33.3936}, {139.69, 35.68}}) {
            EXPECT_EQ(remembering.RiseSet(stamp.Day, longitude, latitude),
                      engine.RiseSet(stamp.Day, longitude, latitude));
        }
    }
}

}  // namespace
}  // namespace report
