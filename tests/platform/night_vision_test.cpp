// Night vision: the application's palette in dim red on black while it is
// on, the palette of before when it is off again, and pictures in red.
#include "platform/night_vision.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLabel>

namespace {

using platform::NightVision;

class NightVisionTest : public ::testing::Test {
  protected:
    void TearDown() override { NightVision::Instance().SetEnabled(false); }
};

// No colour of any group has green or blue in it.
void ExpectOnlyRed(const QPalette& palette) {
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) {
                continue;
            }
            const QColor colour = palette.color(static_cast<QPalette::ColorGroup>(group),
                                                static_cast<QPalette::ColorRole>(role));
            EXPECT_EQ(colour.green(), 0) << group << " " << role;
            EXPECT_EQ(colour.blue(), 0) << group << " " << role;
        }
    }
}

TEST_F(NightVisionTest, PaletteIsRedOnBlackAndReadable) {
    const QPalette night = platform::NightVisionPalette();
    ExpectOnlyRed(night);
    EXPECT_EQ(night.color(QPalette::Window), QColor(Qt::black));
    EXPECT_GT(night.color(QPalette::WindowText).red(), night.color(QPalette::Window).red() + 150);
    EXPECT_GT(night.color(QPalette::Text).red(), night.color(QPalette::Base).red() + 150);
    EXPECT_GT(night.color(QPalette::ButtonText).red(), night.color(QPalette::Button).red() + 150);
    // Disabled text stays apart from enabled text, and visible.
    EXPECT_LT(night.color(QPalette::Disabled, QPalette::Text).red(),
              night.color(QPalette::Active, QPalette::Text).red());
}

TEST_F(NightVisionTest, SwitchesTheWholeProgramAndBackAgain) {
    const QPalette day = QApplication::palette();
    QLabel opened(QStringLiteral("open while switched"));
    int changes = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &NightVision::Instance(), &NightVision::Changed, [&changes] { ++changes; });

    NightVision::Instance().SetEnabled(true);
    QCoreApplication::processEvents();  // widgets hear of a new palette by event
    EXPECT_TRUE(NightVision::Instance().Enabled());
    ExpectOnlyRed(QApplication::palette());
    EXPECT_EQ(opened.palette().color(QPalette::WindowText),
              platform::NightVisionPalette().color(QPalette::WindowText));
    QLabel later(QStringLiteral("opened afterwards"));
    EXPECT_EQ(later.palette().color(QPalette::Window), QColor(Qt::black));

    NightVision::Instance().SetEnabled(true);  // no change, no signal
    NightVision::Instance().SetEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::palette(), day);
    EXPECT_EQ(opened.palette().color(QPalette::WindowText), day.color(QPalette::WindowText));
    EXPECT_EQ(changes, 2);
    QObject::disconnect(counting);
}

TEST_F(NightVisionTest, PicturesTurnRedOnlyWhileOn) {
    QImage grey(4, 1, QImage::Format_Grayscale8);
    for (int x = 0; x < 4; ++x) {
        grey.setPixel(x, 0, qRgb(x * 85, x * 85, x * 85));
    }
    EXPECT_EQ(NightVision::Instance().Adapted(grey), grey);
    NightVision::Instance().SetEnabled(true);
    const QImage night = NightVision::Instance().Adapted(grey);
    ASSERT_EQ(night.size(), grey.size());
    for (int x = 0; x < 4; ++x) {
        const QColor pixel = night.pixelColor(x, 0);
        EXPECT_EQ(pixel.green(), 0);
        EXPECT_EQ(pixel.blue(), 0);
        EXPECT_EQ(pixel.red(), x * 85 * 4 / 5);  // brighter stays brighter, and dim
    }
}

}  // namespace
