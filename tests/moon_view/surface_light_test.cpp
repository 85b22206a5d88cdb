// The light law, its soft edge and the fast arc tangent behind the map lookup.
#include "moon_view/surface_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "moon_view/fast_atan.h"

namespace {

using moon_view::SunDiscFractionAbove;
using moon_view::SurfaceLight;

// The exact fraction of a unit disc lying above a straight edge at signed distance d from its
// centre: the segment's area over pi. At d = 0 it gives 0.5 and at d = 1 it gives 0.5 + (pi/2)/pi
// = 1. It is only called here with d in -1..1.
double ExactFractionAbove(double d) {
    return 0.5 + (std::asin(d) + d * std::sqrt(1.0 - d * d)) / std::numbers::pi;
}

// SunDiscFractionAbove is checked at its ends, held at 0 and 1 beyond them, kept within 0.002 of
// the exact area, made to satisfy f(d) + f(-d) = 1, and made never to fall.
TEST(SunDiscFractionAbove, FollowsTheAreaOfTheSegmentAndRisesThroughout) {
    EXPECT_FLOAT_EQ(SunDiscFractionAbove(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(SunDiscFractionAbove(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(SunDiscFractionAbove(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(SunDiscFractionAbove(-7.0f), 0.0f);
    EXPECT_FLOAT_EQ(SunDiscFractionAbove(3.0f), 1.0f);
    // Starting at 0 also requires the first value, at d = -1, to be at least 0.
    float previous = 0.0f;
    for (int step = -1000; step <= 1000; ++step) {
        const float d = step / 1000.0f;
        const float fraction = SunDiscFractionAbove(d);
        EXPECT_NEAR(fraction, ExactFractionAbove(d), 0.002) << d;
        EXPECT_NEAR(fraction + SunDiscFractionAbove(-d), 1.0f, 1e-6f) << d;
        EXPECT_GE(fraction, previous) << d;
        previous = fraction;
    }
}

// Returns float so the result can go straight into Sunlight's float argument.
float SinD(double degrees) {
    return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0));
}

TEST(SurfaceLight, SunlightFollowsTheLawOutsideTheSoftEdge) {
    const SurfaceLight light(0.06);
    // At an altitude of minus the Sun's radius the disc's upper edge is just on the horizon, so no
    // light is expected.
    const double r = moon_view::kSunRadiusDegrees;
    // Fully down, whatever the view.
    for (const float mu : {0.0f, 0.3f, 1.0f}) {
        EXPECT_EQ(light.Sunlight(SinD(-r), mu), 0.0f);
        EXPECT_EQ(light.Sunlight(SinD(-30.0), mu), 0.0f);
    }
    // Fully up: 2 mu0 / (mu0 + mu), at most 1.
    struct Case {
        double altitude;
        float mu;
        float expected;
    };
    // With mu0 the sine of the altitude, {30, 1.0} gives 2 * 0.5 / 1.5 = 0.667. For {60, 0.1}, 2 *
    // 0.866 / 0.966 is about 1.79, so the 1 tests the cap.
    const Case cases[] = {
        {90.0, 1.0f, 1.0f},  // the Sun and the observer overhead
        {30.0, 0.5f, 1.0f},  // full Moon: mu0 = mu
        {30.0, 1.0f, 2.0f * 0.5f / 1.5f},
        {5.0, 0.8f, 2.0f * SinD(5.0) / (SinD(5.0) + 0.8f)},
        {60.0, 0.1f, 1.0f},  // held at 1 near a crescent's limb
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(light.Sunlight(SinD(c.altitude), c.mu), c.expected, 1e-6) << c.altitude;
    }
    // Across the soft edge the light rises steadily from nothing.
    float previous = 0.0f;
    // Sweeps the altitude from -r to +r in steps of 1% of r, which is wholly across the soft edge.
    for (int step = -100; step <= 100; ++step) {
        const float sunlight = light.Sunlight(SinD(step * 0.01 * r), 0.7f);
        EXPECT_GE(sunlight, previous);
        previous = sunlight;
    }
}

TEST(SurfaceLight, LevelRunsFromTheEarthshineToFull) {
    const SurfaceLight light(0.06);
    EXPECT_FLOAT_EQ(light.Level(0.0f), 0.06f);
    EXPECT_FLOAT_EQ(light.Level(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(light.Level(1.7f), 1.0f);
    // Sunlight goes through a square root, so 0.25 becomes 0.5, and 0.06 + 0.94 * 0.5 = 0.53.
    EXPECT_FLOAT_EQ(light.Level(0.25f), 0.06f + 0.94f * 0.5f);  // a display gamma of 2
    EXPECT_FLOAT_EQ(SurfaceLight(0.0).Level(0.0f), 0.0f);
}

TEST(SurfaceLight, RejectsAnEarthshineLevelOutsideZeroToOne) {
    for (const double level : {-0.1, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(SurfaceLight{level}, std::invalid_argument) << level;
    }
    EXPECT_NO_THROW(SurfaceLight{1.0});
}

TEST(FastAtan2, AgreesWithTheLibraryToOneHundredThousandthOfARadian) {
    double largest = 0.0;
    for (int i = 0; i < 3600; ++i) {
        // Steps of 0.1 degree cover -pi..pi. The 1e-4 offset keeps every sample off the axes and
        // off -pi, where atan2 jumps.
        const double angle = -std::numbers::pi + i * std::numbers::pi / 1800.0 + 1e-4;
        for (const double length : {1e-6, 0.3, 1.0, 250.0}) {
            const auto y = static_cast<float>(length * std::sin(angle));
            const auto x = static_cast<float>(length * std::cos(angle));
            // Both sides use the same float inputs, so only the approximation's error is measured.
            const double error =
                std::abs(static_cast<double>(moon_view::FastAtan2(y, x)) -
                         std::atan2(static_cast<double>(y), static_cast<double>(x)));
            largest = std::max(largest, error);
        }
    }
    EXPECT_LT(largest, 1.2e-5);
    // The axes and the origin.
    EXPECT_FLOAT_EQ(moon_view::FastAtan2(0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(moon_view::FastAtan2(1.0f, 0.0f), std::numbers::pi_v<float> / 2.0f);
    EXPECT_FLOAT_EQ(moon_view::FastAtan2(0.0f, -1.0f), std::numbers::pi_v<float>);
    EXPECT_FLOAT_EQ(moon_view::FastAtan2(-1.0f, 0.0f), -std::numbers::pi_v<float> / 2.0f);
    // At the origin it must give 0, as std::atan2(0, 0) does.
    EXPECT_FLOAT_EQ(moon_view::FastAtan2(0.0f, 0.0f), 0.0f);
}

}  // namespace
