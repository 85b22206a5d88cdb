// The program's icon: the Moon drawn from the SVG in the resources, at every
// size a desktop asks for, and the icon of every window of the program.
#include "platform/program_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTextBrowser>

#include "platform/help_viewer.h"

namespace {

TEST(ProgramIconTest, IsDrawnAtEverySizeADesktopAsksFor) {
    const QIcon icon = platform::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
}

// The waxing gibbous Moon: its corners are transparent, the night side on
// the left is dark and the lit side on the right is light.
TEST(ProgramIconTest, ShowsTheLitAndTheDarkSideOfTheMoon) {
    const QImage image = platform::ProgramIcon()
                             .pixmap(QSize(64, 64))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(62, 62)), 0);
    const QColor night = image.pixelColor(8, 32);
    const QColor day = image.pixelColor(56, 36);
    EXPECT_EQ(night.alpha(), 255);
    EXPECT_EQ(day.alpha(), 255);
    EXPECT_LT(night.lightness(), 80);
    EXPECT_GT(day.lightness(), 180);
}

TEST(ProgramIconTest, IsTheIconOfEveryWindow) {
    const QIcon application = QApplication::windowIcon();
    ASSERT_FALSE(application.isNull());
    EXPECT_EQ(application.availableSizes(), platform::ProgramIcon().availableSizes());

    const QDialog dialog;
    EXPECT_EQ(dialog.windowIcon().cacheKey(), application.cacheKey());

    QWidget owner;
    platform::ShowHelpContents(&owner);
    const auto* help = owner.findChild<QTextBrowser*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowIcon().cacheKey(), application.cacheKey());
}

}  // namespace
