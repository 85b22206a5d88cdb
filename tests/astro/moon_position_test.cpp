#include "astro/moon_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/degree_factor.h"
#include "printed_value.h"

namespace astro {
namespace {

using astro_test::ExpectPrinted;
using astro_test::MatchesPrinted;

// Printed figures of one instant; an empty text is a field the example does
// not print.
struct MoonExample {
    DayStamp stamp;
    const char* ra;
    const char* dec;
    const char* phase;
    const char* diameter;
    const char* parallax;
    const char* elongation;
};

// The reference figures given for this engine: the series as truncated here,
// UT as the time argument, no nutation. The first row is the instant of
// Meeus example 47.a (12 April 1992, 0h), whose parallax 0.991990 the book
// prints as well. The New Moon of 6 June 2024 fell at 12:37:41 UT (PyEphem).
TEST(MoonPosition, PublishedExamples) {
    // clang-format off
    const MoonExample examples[] = {
        // 12 April 1992, 0h UT, waxing.
        {{143277, 0}, "134.683230", "13.768770", "0.676567", "0.540572", "0.991990", "110.679140"},
        // 13 October 1992, 0h UT, waning just after Full Moon.
        {{143461, 0}, "30.688305", "16.546602", "-0.983466", "0.506267", "0.929032", "-165.224253"},
        {{146097, 43200}, "222.447462", "-10.899622", "-0.229218", "", "", "-57.209875"},
        // Either side of the New Moon of 6 June 2024: the signs turn where the
        // right-ascension difference passes 0.
        {{155020, 43200}, "", "", "-0.0015305", "", "", "-4.484154"},
        {{155020, 46800}, "", "", "0.0015674", "", "", "4.537907"},
    };
    // clang-format on
    for (const MoonExample& e : examples) {
        SCOPED_TRACE(testing::Message() << "stamp " << e.stamp.Day << ", " << e.stamp.Secs);
        SkyPosition moon;
        MoonPosition(e.stamp, moon);
        ExpectPrinted(moon.RA, e.ra, "RA");
        ExpectPrinted(moon.Dec, e.dec, "Dec");
        ExpectPrinted(moon.Phase, e.phase, "Phase");
        ExpectPrinted(moon.Diameter, e.diameter, "Diameter");
        ExpectPrinted(moon.Parallax, e.parallax, "Parallax");
        ExpectPrinted(moon.Elongation, e.elongation, "Elongation");
    }
}

TEST(MoonEclipticCoordinates, TwelfthApril1992) {
    const MoonEcliptic moon = MoonEclipticCoordinates({143277, 0});
    EXPECT_TRUE(MatchesPrinted(moon.Longitude, "133.16221"));
    EXPECT_TRUE(MatchesPrinted(moon.Latitude, "-3.22918"));
    EXPECT_TRUE(MatchesPrinted(moon.Distance, "368409.68"));
}

TEST(MoonPhaseFraction, IsThePhaseOfThePosition) {
    EXPECT_TRUE(MatchesPrinted(MoonPhaseFraction({143277, 0}), "0.676567"));
    for (const DayStamp stamp :
         {DayStamp{143277, 0}, DayStamp{155020, 43200}, DayStamp{0, 0}, DayStamp{876581, 86399}}) {
        SkyPosition moon;
        MoonPosition(stamp, moon);
        EXPECT_EQ(MoonPhaseFraction(stamp), moon.Phase) << stamp.Day << ", " << stamp.Secs;
    }
}

TEST(MoonPhaseFraction, InvalidStampGivesZero) {
    for (const DayStamp stamp :
         {DayStamp{876582, 0}, DayStamp{0, 86400}, DayStamp{-1, 0}, DayStamp{0, -1}}) {
        EXPECT_EQ(MoonPhaseFraction(stamp), 0.0) << stamp.Day << ", " << stamp.Secs;
    }
}

TEST(MoonPosition, InvalidStampMarksRAAndDecAndLeavesTheRest) {
    for (const DayStamp stamp :
         {DayStamp{876582, 0}, DayStamp{0, 86400}, DayStamp{-1, 0}, DayStamp{0, -1}}) {
        SCOPED_TRACE(testing::Message() << "stamp " << stamp.Day << ", " << stamp.Secs);
        SkyPosition moon{11.0, 12.0, 0.5, 0.52, 0.95, 90.0};
        MoonPosition(stamp, moon);
        EXPECT_EQ(moon.RA, -1.0);
        EXPECT_EQ(moon.Dec, -1.0);
        EXPECT_EQ(moon.Phase, 0.5);
        EXPECT_EQ(moon.Diameter, 0.52);
        EXPECT_EQ(moon.Parallax, 0.95);
        EXPECT_EQ(moon.Elongation, 90.0);
    }
}

// The rise and set samples read RA, Dec and parallax only: without the Sun
// they are the same bits as in the full position, and the phase fields stay
// as the caller had them.
TEST(MoonPositionWithoutPhase, IsThePositionWithoutThePhase) {
    for (const DayStamp stamp : {DayStamp{143277, 0}, DayStamp{155020, 43200}, DayStamp{0, 0},
                                 DayStamp{876581, 86399}, DayStamp{-1, 0}, DayStamp{0, 86400}}) {
        SCOPED_TRACE(testing::Message() << "stamp " << stamp.Day << ", " << stamp.Secs);
        SkyPosition full{11.0, 12.0, 0.5, 0.52, 0.95, 90.0};
        MoonPosition(stamp, full);
        SkyPosition partial{11.0, 12.0, 0.5, 0.52, 0.95, 90.0};
        MoonPositionWithoutPhase(stamp, partial);
        EXPECT_EQ(partial.RA, full.RA);
        EXPECT_EQ(partial.Dec, full.Dec);
        EXPECT_EQ(partial.Diameter, full.Diameter);
        EXPECT_EQ(partial.Parallax, full.Parallax);
        EXPECT_EQ(partial.Phase, 0.5);
        EXPECT_EQ(partial.Elongation, 90.0);
    }
}

// Over the whole range, at steps that fall on every phase and time of day:
// every field finite and in its range, the signs of phase and elongation
// agreeing, the fraction matching the elongation, and size and parallax
// both following the one distance.
TEST(MoonPosition, ConsistentOverTheWholeRange) {
    for (DayNumber day = 0; day <= 876581; day += 37) {
        const DayStamp stamp{day,
                             static_cast<DaySeconds>((static_cast<long long>(day) * 7919) % 86400)};
        SkyPosition moon;
        MoonPosition(stamp, moon);
        SCOPED_TRACE(testing::Message() << "stamp " << stamp.Day << ", " << stamp.Secs);
        ASSERT_GE(moon.RA, 0.0);
        ASSERT_LE(moon.RA, 360.0);
        ASSERT_LT(std::fabs(moon.Dec), 29.5);
        ASSERT_LE(std::fabs(moon.Phase), 1.0);
        ASSERT_LE(std::fabs(moon.Elongation), 180.0);
        ASSERT_GT(moon.Diameter, 0.48);
        ASSERT_LT(moon.Diameter, 0.57);
        ASSERT_GT(moon.Parallax, 0.88);
        ASSERT_LT(moon.Parallax, 1.04);
        ASSERT_EQ(moon.Phase < 0.0, moon.Elongation < 0.0);
        const double psi = moon.Elongation / kDegreesPerRadian;
        ASSERT_NEAR(std::fabs(moon.Phase), (1.0 - std::cos(psi)) / 2.0, 1e-9);
        // Semidiameter over sine of parallax is the Moon's radius in Earth radii.
        const double ratio =
            moon.Diameter / 2.0 / std::sin(moon.Parallax / kDegreesPerRadian) / kDegreesPerRadian;
        ASSERT_NEAR(ratio, 358473400.0 / 3600.0 / 6378.14 / kDegreesPerRadian, 1e-9);
    }
}

// The Moon gains on the Sun by about 12.2 degrees a day: the elongation's
// magnitude grows while waxing and shrinks while waning.
TEST(MoonPosition, ElongationFollowsTheLunation) {
    SkyPosition before;
    SkyPosition after;
    MoonPosition({143277, 0}, before);  // waxing, 110.7 degrees
    MoonPosition({143278, 0}, after);
    EXPECT_GT(after.Elongation, before.Elongation + 10.0);
    MoonPosition({143461, 0}, before);  // waning, -165.2 degrees
    MoonPosition({143462, 0}, after);
    EXPECT_LT(std::fabs(after.Elongation), std::fabs(before.Elongation) - 10.0);
}

}  // namespace
}  // namespace astro
