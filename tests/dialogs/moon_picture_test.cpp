// The About box's Moon: its size and format, and that it is a bright disk with
// darker maria on a dark sky, filling 90% of the picture's width.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/moon_picture.h"

namespace {

TEST(MoonPicture, IsAnEightBitGreyPictureOfTheDesignedSize) {
    const QImage picture = About::MakeMoonPicture();
    EXPECT_EQ(picture.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(picture.size(), QSize(About::kMoonPictureWidth, About::kMoonPictureHeight));
    EXPECT_EQ(picture.size(), QSize(81, 90));
}

TEST(MoonPicture, IsABrightDiskOnADarkSky) {
    const QImage picture = About::MakeMoonPicture();
    const double centreX = picture.width() / 2.0;
    const double centreY = picture.height() / 2.0;
    const double radius = 0.45 * picture.width();

    int darkestOnDisk = 255;
    int brightestOnDisk = 0;
    int brightestSky = 0;
    double diskSum = 0.0;
    int diskPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
            if (distance < radius - 2.0) {
                darkestOnDisk = std::min<int>(darkestOnDisk, line[x]);
                brightestOnDisk = std::max<int>(brightestOnDisk, line[x]);
                diskSum += line[x];
                ++diskPixels;
            } else if (distance > radius + 1.5) {
                brightestSky = std::max<int>(brightestSky, line[x]);
            }
        }
    }
    EXPECT_LE(brightestSky, 15);
    EXPECT_GE(brightestOnDisk, 200);  // bright highlands and crater floors
    EXPECT_GT(diskSum / diskPixels, 110.0);
    EXPECT_LT(darkestOnDisk, 140);  // the maria stand out
    EXPECT_GT(darkestOnDisk, 40);   // but the disk is lit everywhere
}

TEST(MoonPicture, IsTheSameEveryTime) {
    EXPECT_EQ(About::MakeMoonPicture(), About::MakeMoonPicture());
}

}  // namespace
