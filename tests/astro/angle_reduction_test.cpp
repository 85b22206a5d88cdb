#include "astro/angle_reduction.h"

#include <gtest/gtest.h>

#include <numbers>

namespace astro {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(SignedFraction, KeepsTheSignOfItsArgument) {
    EXPECT_EQ(SignedFraction(2.75L), 0.75L);
    EXPECT_EQ(SignedFraction(-1.75L), -0.75L);
    EXPECT_EQ(SignedFraction(-3.0L), 0.0L);
}

// Each row: the angle, the turn, and the reduced angle worked out by hand.
// The angles are whole quarters of a turn past whole turns, so that every
// step is exact and the result can be compared for equality.
TEST(ReduceToOneTurn, DropsWholeTurnsAndMovesANegativeRestUpByOne) {
    struct Case {
        long double x, turn, reduced;
    };
    // clang-format off
    const Case cases[] = {
        {90.0L,    360.0L, 90.0L},
        {-90.0L,   360.0L, 270.0L},
        {810.0L,   360.0L, 90.0L},
        {-810.0L,  360.0L, 270.0L},
        {720.0L,   360.0L, 0.0L},   // whole turns leave nothing
        {-720.0L,  360.0L, 0.0L},   // and no turn is added to a zero
        {-0.25L,   1.0L,   0.75L},  // a day fraction: a day is the turn
        {2.5L,     1.0L,   0.5L},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ReduceToOneTurn(c.x, c.turn), c.reduced) << static_cast<double>(c.x);
    }
    // The one case outside the half-open turn: a rest too small to survive.
    EXPECT_EQ(ReduceDegrees(-1e-30L), 360.0L);
}

TEST(ReduceDegrees, IsTheRadianReductionScaled) {
    for (const long double degrees : {-1234.5L, -90.0L, 0.0L, 45.0L, 359.5L, 100000.25L}) {
        EXPECT_NEAR(static_cast<double>(ReduceRadians(degrees / kDegreesPerRadian)),
                    static_cast<double>(ReduceDegrees(degrees) / kDegreesPerRadian), 1e-12)
            << static_cast<double>(degrees);
    }
    EXPECT_NEAR(static_cast<double>(ReduceRadians(-kPi / 2.0L)), static_cast<double>(1.5L * kPi),
                1e-15);
    EXPECT_EQ(ReducedRadiansOfDegrees(-270.0L), static_cast<double>(90.0L / kDegreesPerRadian));
}

}  // namespace
}  // namespace astro
