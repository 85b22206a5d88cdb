// The albedo map: its layout, its sampling between texels, around the map
// and at the poles, its coarser copies, and the pictures it refuses.
#include "moon_view/moon_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

using moon_view::MoonMap;

constexpr double kPi = std::numbers::pi;

// A 16 x 8 map: every texel 100 but a few, so that the sampling can be seen.
QImage MarkedMap() {
    QImage map(16, 8, QImage::Format_Grayscale8);
    map.fill(100);
    map.setPixel(0, 3, qRgb(200, 200, 200));  // the western edge
    map.setPixel(15, 3, qRgb(0, 0, 0));       // the eastern edge
    map.setPixel(12, 0, qRgb(50, 50, 50));    // the northern row
    map.setPixel(5, 6, qRgb(250, 250, 250));  // the only one above the white point
    return map;
}

// The longitude and latitude (radians) of the centre of texel (i, j) of a
// width x height map.
double LongitudeOf(int i, int width) {
    return -kPi + (i + 0.5) * 2.0 * kPi / width;
}
double LatitudeOf(int j, int height) {
    return kPi / 2.0 - (j + 0.5) * kPi / height;
}

TEST(MoonMap, TexelCentresReadTheirOwnValueOnTheScaleOfTheWhitePoint) {
    const MoonMap map(MarkedMap());
    // One texel in 128 lies above the level a thousandth exceed: white is 200.
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(0, 16), LatitudeOf(3, 8)), 1.0f);
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(7, 16), LatitudeOf(4, 8)), 0.5f);
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(12, 16), LatitudeOf(0, 8)), 0.25f);
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(5, 16), LatitudeOf(6, 8)), 1.0f);  // clipped
}

TEST(MoonMap, InterpolatesAroundTheMapAndHoldsAtThePoles) {
    const MoonMap map(MarkedMap());
    // Half way between the last column and the first: longitude ±180°.
    EXPECT_FLOAT_EQ(map.Sample(kPi, LatitudeOf(3, 8)), 0.5f * (0.0f + 1.0f));
    EXPECT_NEAR(map.Sample(-kPi, LatitudeOf(3, 8)), 0.5f, 1e-5);
    // Half way between two texels of a row.
    EXPECT_FLOAT_EQ(map.Sample(-kPi + 2.0 * 2.0 * kPi / 16, LatitudeOf(3, 8)), 0.5f);
    EXPECT_NEAR(map.Sample((LongitudeOf(0, 16) + LongitudeOf(1, 16)) / 2.0, LatitudeOf(3, 8)),
                0.75f, 1e-5);
    // North of the first row's centres the first row holds.
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(12, 16), kPi / 2.0), 0.25f);
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(3, 16), -kPi / 2.0), 0.5f);
    // Longitudes beyond a half turn come round; latitudes beyond a pole
    // stay at it; what is not a number reads somewhere on the map.
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(12, 16) + 4.0 * kPi, 2.0), 0.25f);
    EXPECT_FLOAT_EQ(map.Sample(LongitudeOf(12, 16) - 2.0 * kPi, LatitudeOf(0, 8)), 0.25f);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float read = map.Sample(nan, nan);
    EXPECT_TRUE(read >= 0.0f && read <= 1.0f);
}

TEST(MoonMap, TheProgramsMapIsTheWholeMoonWithCoarserCopies) {
    const MoonMap& map = MoonMap::Albedo();
    EXPECT_EQ(map.Width(), 1024);
    EXPECT_EQ(map.Height(), 512);
    // A picture with fewer pixels per radian than the map has texels reads
    // the coarsest copy that still has enough.
    EXPECT_EQ(map.LevelFor(230.0).Width(), 1024);
    EXPECT_EQ(map.LevelFor(163.0).Width(), 1024);  // 1024 / 2 pi = 163
    EXPECT_EQ(map.LevelFor(81.0).Width(), 512);
    EXPECT_EQ(map.LevelFor(36.45).Width(), 256);
    EXPECT_EQ(map.LevelFor(1.0).Width(), 64);
    EXPECT_EQ(map.LevelFor(1.0).Height(), 32);
    // A coarser copy holds the means of the finer one's blocks.
    const auto& fine = map.LevelFor(200.0).Texels();
    const auto& coarse = map.LevelFor(81.0).Texels();
    const int sum = fine[0] + fine[1] + fine[1024] + fine[1025];
    EXPECT_EQ(coarse[0], (sum + 2) / 4);
}

TEST(MoonMap, RefusesAPictureThatIsNoMap) {
    EXPECT_THROW(MoonMap{QImage()}, std::invalid_argument);
    EXPECT_THROW(MoonMap(QImage(30, 10, QImage::Format_Grayscale8)), std::invalid_argument);
    EXPECT_THROW(MoonMap(QImage(QStringLiteral(":/no/such/map.png"))), std::invalid_argument);
    // Any format is read as grey.
    QImage colour(8, 4, QImage::Format_RGB32);
    colour.fill(qRgb(90, 90, 90));
    EXPECT_FLOAT_EQ(MoonMap(colour).Sample(0.0, 0.0), 1.0f);
}

}  // namespace
