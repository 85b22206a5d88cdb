// Delta T against the table it comes from, and its continuations.
#include "ephemeris/time_scales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/delta_t_table.h"

namespace ephemeris {
namespace {

// Each table year is checked at its first of January; the entry index counts years from
// kDeltaTFirstYear, and the 1e-9 tolerance means the table value must be met there exactly.
TEST(DeltaT, MeetsEveryEntryOfTheTableOnItsFirstOfJanuary) {
    for (int year = detail::kDeltaTFirstYear; year <= detail::kDeltaTLastYear; ++year) {
        const auto index = static_cast<std::size_t>(year - detail::kDeltaTFirstYear);
        EXPECT_NEAR(DeltaTSeconds(JulianDay(year, 1, 1)), detail::kDeltaTSeconds[index], 1e-9)
            << year;
    }
}

TEST(DeltaT, InterpolatesBetweenTheYears) {
    // Halfway through 2000 (a leap year of 366 days): the mean of 63.83 and 64.09.
    const double halfway = JulianDay(2000, 1, 1) + 183.0;
    EXPECT_NEAR(DeltaTSeconds(halfway), (63.83 + 64.09) / 2.0, 1e-9);
    // Inside a year the value stays between its two entries.
    for (int day = 0; day < 365; day += 7) {
        // Every seventh day of 1950 must lie between that year's entry and the next one.
        const double value = DeltaTSeconds(JulianDay(1950, 1, 1) + day);
        EXPECT_GE(value, 28.93 - 1e-9);
        EXPECT_LE(value, 29.32 + 1e-9);
    }
}

TEST(DeltaT, JoinsTheLongTermParabolaWithoutAJump) {
    const double end = JulianDay(2100, 1, 1);
    // The values just inside and just outside the 2100 end agree within 1e-3, so the continuation
    // starts at the table's value.
    EXPECT_NEAR(DeltaTSeconds(end - 1e-6), 93.18, 1e-3);
    EXPECT_NEAR(DeltaTSeconds(end + 1e-6), 93.18, 1e-3);
    const double start = JulianDay(1600, 1, 1);
    EXPECT_NEAR(DeltaTSeconds(start - 1e-6), 88.81, 1e-3);
    // Beyond: -20 + 32 u^2 shifted to the table's ends.
    const auto parabola = [](double year) {
        // Worked example: for 3000, u = 11.8 gives 4435.68; for 2100, u = 2.8 gives 230.88, so
        // 3000 expects 93.18 + 4204.8.
        const double u = (year - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    };
    EXPECT_NEAR(DeltaTSeconds(JulianDay(3000, 1, 1)), 93.18 + parabola(3000) - parabola(2100),
                1e-6);
    EXPECT_NEAR(DeltaTSeconds(JulianDay(1500, 1, 1)), 88.81 + parabola(1500) - parabola(1600),
                1e-6);
    // The last day of 3999 is one day short of 4000, so only a looser 0.1 s tolerance holds.
    EXPECT_NEAR(DeltaTSeconds(JulianDay(3999, 12, 31)), 93.18 + parabola(4000) - parabola(2100),
                0.1);
}

TEST(DeltaT, NonFiniteInputGivesZeroAndNoFault) {
    EXPECT_EQ(DeltaTSeconds(std::nan("")), 0.0);
    EXPECT_EQ(DeltaTSeconds(INFINITY), 0.0);
    // A huge but finite day still gives a number.
    EXPECT_FALSE(std::isnan(DeltaTSeconds(1e300)));
}

TEST(Instant, TerrestrialTimeIsUniversalTimePlusDeltaT) {
    const double jd = JulianDay(2024, 6, 6, 12);
    const Instant i = InstantFromUt(jd);
    // The difference of TT and UT in days, scaled to seconds, must equal the stored Delta T.
    EXPECT_NEAR((i.jd_tt - i.jd_ut) * kSecondsPerDay, i.delta_t_s, 1e-4);
    EXPECT_NEAR(i.t, (i.jd_tt - kJ2000) / kDaysPerJulianCentury, 1e-15);
    const Instant back = InstantFromTt(i.jd_tt);
    // Going back from TT must recover the starting UT to within a millisecond.
    EXPECT_NEAR((back.jd_ut - jd) * kSecondsPerDay, 0.0, 1e-3);
}

}  // namespace
}  // namespace ephemeris
