#include "astro/guarded_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace astro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TwoArgumentCase {
    double x;
    double y;
    double expected;
};

TEST(ArcTangent2, QuadrantsAndAxes) {
    const TwoArgumentCase cases[] = {
        {1, 0, 0.0},
        {0, 1, kPi / 2},
        {-1, 0, kPi},
        {0, -1, 3 * kPi / 2},
        {1, -1, 7 * kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {-1, 1, 3 * kPi / 4},
        {1, 1, kPi / 4},
        {1e-13, -2, 3 * kPi / 2},  // inside the guard: treated as vertical
        {-1e-13, 2, kPi / 2},
        {0, 0, kPi / 2},          // Y >= 0 takes the upper direction
        {1e-11, 1e-11, kPi / 4},  // just outside the guard: a real quotient
        {-1, -0.0, kPi},          // a negative zero does not count as below
    };
    for (const TwoArgumentCase& c : cases) {
        EXPECT_NEAR(ArcTangent2(c.x, c.y), c.expected, 1e-15) << c.x << ", " << c.y;
    }
}

TEST(ArcTangent2, VerticalResultsAreTheDoublesOfTheQuarterTurns) {
    EXPECT_EQ(ArcTangent2(0, 1), kPi / 2);
    EXPECT_EQ(ArcTangent2(0, -1), 4.71238898038469);
}

TEST(ArcTangent2, NaNHorizontalComponentTakesTheVerticalBranch) {
    EXPECT_EQ(ArcTangent2(kNaN, 1), kPi / 2);
    EXPECT_EQ(ArcTangent2(kNaN, -1), 4.71238898038469);
}

// Walks the circle: the direction of (cos a, sin a) is a, in 0..2pi.
TEST(ArcTangent2, RecoversTheDirectionAllRound) {
    for (double degrees = 0.0; degrees < 360.0; degrees += 7.3) {
        const double a = degrees / kDegreesPerRadian;
        const double result = ArcTangent2(std::cos(a), std::sin(a));
        EXPECT_NEAR(result, a, 1e-12) << degrees;
        EXPECT_GE(result, 0.0);
        EXPECT_LE(result, 2 * kPi);
    }
}

struct OneArgumentCase {
    double x;
    double expected;
};

TEST(ArcSine, PublishedCasesAndGuardBand) {
    const OneArgumentCase cases[] = {
        {1, kPi / 2},
        {-1, -kPi / 2},
        {0.5, kPi / 6},
        {-0.5, -kPi / 6},
        {0, 0},
        {1 - 1e-12, kPi / 2},
        {-1 + 4e-12, -kPi / 2},
        {1 + 5e-12, kPi / 2},  // guard band, both sides of 1
    };
    for (const OneArgumentCase& c : cases) {
        EXPECT_NEAR(ArcSine(c.x), c.expected, 1e-15) << c.x;
    }
}

TEST(ArcCosine, PublishedCasesAndGuardBand) {
    const OneArgumentCase cases[] = {
        {1, 0.0},          {-1, kPi},        {0.5, kPi / 3}, {-0.5, 2 * kPi / 3},
        {0, kPi / 2},      {1 - 1e-12, 0.0},  // inside the guard band
        {-1 + 1e-12, kPi},
    };
    for (const OneArgumentCase& c : cases) {
        EXPECT_NEAR(ArcCosine(c.x), c.expected, 1e-15) << c.x;
    }
    EXPECT_EQ(ArcCosine(1 - 1e-12), 0.0);
}

// Outside the band the functions take the real value, whose slope is steep
// near +-1: 1 - 1e-10 is about 1.4e-5 radian away from the end.
TEST(ArcSineArcCosine, JustOutsideTheGuardBandTheValueIsReal) {
    EXPECT_NEAR(ArcCosine(1 - 1e-10), std::sqrt(2e-10), 1e-12);
    EXPECT_NEAR(ArcSine(1 - 1e-10), kPi / 2 - std::sqrt(2e-10), 1e-12);
}

// No caller passes these; they are clamped to the ends of the range.
TEST(ArcSineArcCosine, BeyondTheGuardBandClampsInsteadOfNaN) {
    const double beyond[] = {1 + 1e-11, 1.5, 2.0, 1e300, std::numeric_limits<double>::infinity()};
    for (const double x : beyond) {
        EXPECT_EQ(ArcSine(x), kPi / 2) << x;
        EXPECT_EQ(ArcSine(-x), -kPi / 2) << x;
        EXPECT_EQ(ArcCosine(x), 0.0) << x;
        EXPECT_EQ(ArcCosine(-x), kPi) << x;
    }
}

// A NaN argument has no end of the range to go to; it stays NaN for the
// caller to see.
TEST(ArcSineArcCosine, NaNStaysNaN) {
    EXPECT_TRUE(std::isnan(ArcSine(kNaN)));
    EXPECT_TRUE(std::isnan(ArcCosine(kNaN)));
}

TEST(ArcSineArcCosine, InvertSineAndCosine) {
    for (double degrees = -90.0; degrees <= 90.0; degrees += 3.7) {
        const double a = degrees / kDegreesPerRadian;
        EXPECT_NEAR(ArcSine(std::sin(a)), a, 1e-7) << degrees;  // the guard band near +-90
        EXPECT_NEAR(ArcCosine(std::cos(a)), std::fabs(a), 1e-7) << degrees;
    }
}

TEST(Tangent, GuardsTheQuarterTurns) {
    EXPECT_EQ(Tangent(kPi / 2), 1.7e308);       // cos of the double nearest pi/2 is +6e-17
    EXPECT_EQ(Tangent(3 * kPi / 2), -1.7e308);  // there it is -1.8e-16
    EXPECT_NEAR(Tangent(kPi / 4), 1.0, 1e-15);
    EXPECT_NEAR(Tangent(-kPi / 4), -1.0, 1e-15);
    EXPECT_EQ(Tangent(0.0), 0.0);
    // 1e-11 from the quarter turn the cosine is above the guard: a real quotient.
    EXPECT_NEAR(Tangent(kPi / 2 - 1e-11) / std::tan(kPi / 2 - 1e-11), 1.0, 1e-9);
}

}  // namespace
}  // namespace astro
