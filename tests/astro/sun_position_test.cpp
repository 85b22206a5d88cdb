#include "astro/sun_position.h"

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
struct SunExample {
    DayStamp stamp;
    const char* x;
    const char* y;
    const char* z;
    const char* distance;
    const char* longitude;
    const char* latitude;
};

// The reference figures given for this engine: the truncated series, UT as
// the time argument, geometric J2000.0 coordinates. The Swiss Ephemeris'
// geometric J2000.0 longitude differs from them by 2.8" on average
// (scripts/accuracy).
TEST(SunPosition, PublishedExamples) {
    // clang-format off
    const SunExample examples[] = {
        // 13 October 1992, 0h UT; the longitude is about 0.10 degree above
        // that of the equinox of date because the frame stays at J2000.0.
        {{143461, 0}, "-0.93739562", "-0.31316864", "-0.13577954", "0.99760775", "200.00825573", "-0.00022102"},
        {{146097, 43200}, "0.17713498", "-0.88742821", "-0.38474344", "0.98332758", "280.37784210", "0.00018935"}, // J2000.0
        // 1 January 1600: far from 2000 the latitude on the fixed ecliptic grows.
        {{0, 0}, "", "", "", "", "", "-0.04928120"},
        {{876581, 86399}, "", "", "", "0.98738199", "251.54199977", ""},  // end of 3999
    };
    // clang-format on
    for (const SunExample& e : examples) {
        SCOPED_TRACE(testing::Message() << "stamp " << e.stamp.Day << ", " << e.stamp.Secs);
        SunCoordinates sun;
        SunPosition(e.stamp, sun);
        ExpectPrinted(sun.X, e.x, "X");
        ExpectPrinted(sun.Y, e.y, "Y");
        ExpectPrinted(sun.Z, e.z, "Z");
        ExpectPrinted(sun.Distance, e.distance, "Distance");
        ExpectPrinted(sun.EclipticLongitude, e.longitude, "EclipticLongitude");
        ExpectPrinted(sun.EclipticLatitude, e.latitude, "EclipticLatitude");
    }
}

TEST(SunPosition, InvalidStampFillsEveryFieldWithMinus99) {
    for (const DayStamp stamp :
         {DayStamp{-1, 0}, DayStamp{0, 86400}, DayStamp{876582, 0}, DayStamp{0, -1}}) {
        SCOPED_TRACE(testing::Message() << "stamp " << stamp.Day << ", " << stamp.Secs);
        SunCoordinates sun{1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
        SunPosition(stamp, sun);
        EXPECT_EQ(sun.X, -99.0);
        EXPECT_EQ(sun.Y, -99.0);
        EXPECT_EQ(sun.Z, -99.0);
        EXPECT_EQ(sun.Distance, -99.0);
        EXPECT_EQ(sun.EclipticLongitude, -99.0);
        EXPECT_EQ(sun.EclipticLatitude, -99.0);
    }
}

// Over the whole range: the distance stays within the Earth's orbit, the
// rectangular coordinates have that length and lie on the ecliptic tilted by
// the obliquity, and the longitude stays in one turn.
TEST(SunPosition, ConsistentOverTheWholeRange) {
    constexpr double kSinObliquity = 0.397776982902;
    constexpr double kCosObliquity = 0.917482137087;
    for (DayNumber day = 0; day <= 876581; day += 97) {
        const DayStamp stamp{day,
                             static_cast<DaySeconds>((static_cast<long long>(day) * 7919) % 86400)};
        SunCoordinates sun;
        SunPosition(stamp, sun);
        SCOPED_TRACE(testing::Message() << "stamp " << stamp.Day << ", " << stamp.Secs);
        ASSERT_GT(sun.Distance, 0.983);
        ASSERT_LT(sun.Distance, 1.017);
        ASSERT_GE(sun.EclipticLongitude, 0.0);
        ASSERT_LE(sun.EclipticLongitude, 360.0);
        ASSERT_LT(std::fabs(sun.EclipticLatitude), 0.3);
        const double length = std::sqrt(sun.X * sun.X + sun.Y * sun.Y + sun.Z * sun.Z);
        ASSERT_NEAR(length, sun.Distance, 1e-9);
        // Height above the ecliptic: the sine of the latitude times the distance
        // (up to the small frame bias of the FK5 rotation).
        const double height = -kSinObliquity * sun.Y + kCosObliquity * sun.Z;
        ASSERT_NEAR(height / sun.Distance, std::sin(sun.EclipticLatitude / kDegreesPerRadian),
                    1e-6);
    }
}

// The Sun moves about 0.9856 degrees of longitude a day, fastest in January.
TEST(SunPosition, MovesEastAboutOneDegreeADay) {
    for (DayNumber day = 1000; day <= 876000; day += 36524) {
        SunCoordinates a;
        SunCoordinates b;
        SunPosition({day, 0}, a);
        SunPosition({day + 1, 0}, b);
        double step = b.EclipticLongitude - a.EclipticLongitude;
        if (step < 0.0) {
            step += 360.0;
        }
        EXPECT_GT(step, 0.95) << day;
        EXPECT_LT(step, 1.02) << day;
    }
}

}  // namespace
}  // namespace astro
