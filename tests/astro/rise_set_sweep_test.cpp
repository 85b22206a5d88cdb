// Moonrise and moonset over the whole calendar, days 1600 to 3999, at
// latitudes up to 72 degrees north and south: every reported time is a
// crossing of h0 by the interpolated altitude, and every day whose
// interpolated altitude crosses h0 reports a time for that kind of event.
// The days are sampled (a prime step) so that the sweep runs in seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astro/rise_set.h"
#include "datetime/calendar.h"
#include "interpolated_moon.h"

namespace astro {
namespace {

using astro_test::AboveStandardAltitude;
using astro_test::MoonSamples;
using astro_test::SamplesAround;

// A refined time is kept when the interpolated Moon stands within 0.1 deg of
// h0 there; a truncated second moves it by at most 0.005 deg more.
constexpr double kAltitudeTolerance = 0.1 + 0.005;

// How near a reported time the altitude must change sign: where the Moon
// grazes h0 the altitude changes slowly and 0.1 deg is a few minutes of it.
constexpr int kCrossingWindowSeconds = 15 * 60;

bool IsDaySeconds(std::int32_t value) {
    return value >= 0 && value <= 86399;
}

struct Sky {
    const MoonSamples& moon;
    double longitude;
    double latitude;

    double AboveH0(double seconds) const {
        return AboveStandardAltitude(moon, longitude, latitude, seconds / 86400.0);
    }
};

// Whether the altitude changes sign (either way) within the window around
// `seconds`, looked at every 10 seconds.
bool CrossesNear(const Sky& sky, std::int32_t seconds) {
    double before = sky.AboveH0(seconds - kCrossingWindowSeconds);
    for (int t = seconds - kCrossingWindowSeconds + 10; t <= seconds + kCrossingWindowSeconds;
         t += 10) {
        const double after = sky.AboveH0(t);
        if ((before < 0.0) != (after < 0.0)) {
            return true;
        }
        before = after;
    }
    return false;
}

// Whether the altitude crosses h0 the given way during the day, looked at
// every minute.
bool CrossesDuringDay(const Sky& sky, bool rising) {
    double before = sky.AboveH0(0.0);
    for (int t = 60; t <= 86400; t += 60) {
        const double after = sky.AboveH0(t);
        if (rising ? (before < 0.0 && after >= 0.0) : (before >= 0.0 && after < 0.0)) {
            return true;
        }
        before = after;
    }
    return false;
}

TEST(MoonriseMoonsetSweep, TimesAreCrossingsAndCrossingsAreReported) {
    constexpr DayNumber kStep = 709;  // prime: the days walk through lunations and weekdays
    constexpr double kLatitudes[] = {0.0,  33.4,  -33.9, 51.5,  -45.0, 60.0,  -62.0, 64.0,
                                     66.5, -66.5, 68.0,  -68.0, 70.0,  -70.0, 72.0,  -72.0};
    constexpr double kLongitudes[] = {-116.6611, 0.0, 13.4, 151.2, -58.4, 77.6, 180.0, -180.0};
    int index = 0;
    int times = 0;
    for (DayNumber day = 1; day <= datetime::kLastDay - 1; day += kStep, ++index) {
        const double latitude = kLatitudes[index % std::size(kLatitudes)];
        const double longitude = kLongitudes[index % std::size(kLongitudes)];
        const RiseSetTimes t = MoonriseMoonset(day, longitude, latitude);
        SCOPED_TRACE(testing::Message() << "MoonriseMoonset(" << day << ", " << longitude << ", "
                                        << latitude << ") = {" << t.Rise << ", " << t.Set << "}");
        const MoonSamples moon = SamplesAround(day);
        const Sky sky{moon, longitude, latitude};

        // -2 and -3 are verdicts on the whole day and stand in both fields.
        const bool wholeDayCode = t.Rise == kNeverRises || t.Rise == kCircumpolar;
        EXPECT_EQ(wholeDayCode ? t.Rise : t.Set, t.Set);

        for (const bool rising : {true, false}) {
            const std::int32_t field = rising ? t.Rise : t.Set;
            SCOPED_TRACE(rising ? "rise" : "set");
            if (IsDaySeconds(field)) {
                ++times;
                EXPECT_LE(std::fabs(sky.AboveH0(field)), kAltitudeTolerance);
                EXPECT_TRUE(CrossesNear(sky, field));
                continue;
            }
            EXPECT_TRUE(field == kNoEventOnDay || wholeDayCode) << field;
            EXPECT_FALSE(CrossesDuringDay(sky, rising));
        }
    }
    // The sweep did look at times, not only at codes.
    EXPECT_GT(times, index);
}

}  // namespace
}  // namespace astro
