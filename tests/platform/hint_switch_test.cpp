// Hints: a control's hint becomes its tool tip (and, for "short|long", the
// long part its status tip); the application-wide switch decides whether
// any tool tip appears.
#include "platform/hint_switch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>

namespace {

using platform::HintSwitch;
using platform::SetAlwaysShownTip;
using platform::SetHint;

struct HintCase {
    const char* hint;
    const char* toolTip;
    const char* statusTip;
};

TEST(HintSwitchTest, SetHintSplitsShortAndLongHints) {
    const HintCase cases[] = {
        {"Close program", "Close program", ""},
        {"Display \"fly-over\" help", "Display \"fly-over\" help", ""},
        {"Close About Box|Close About box and return to Main Menu", "Close About Box",
         "Close About box and return to Main Menu"},
        {"short|", "short", ""},
        {"|long", "", "long"},
        {"a|b|c", "a", "b|c"},
    };
    for (const HintCase& c : cases) {
        QPushButton button;
        SetHint(&button, QString::fromUtf8(c.hint));
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(c.toolTip)) << c.hint;
        EXPECT_EQ(button.statusTip(), QString::fromUtf8(c.statusTip)) << c.hint;
    }
}

class HintSwitchShowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHint(&button_, QStringLiteral("Reset to current date and time"));
        button_.resize(75, 25);
        button_.show();
        HideToolTip();
    }

    void TearDown() override {
        HintSwitch::Instance().SetEnabled(true);
        HideToolTip();
    }

    // What a pause of the mouse over the button sends it.
    void HoverButton() {
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button_.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&button_, &hover);
    }

    // A tool tip fades out on a timer of its own: wait for it (no timing is
    // measured).
    static void WaitWhileToolTipVisible() {
        const QDeadlineTimer deadline(5000);
        while (QToolTip::isVisible() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    static void HideToolTip() {
        QToolTip::hideText();
        WaitWhileToolTipVisible();
    }

    QPushButton button_;
};

TEST_F(HintSwitchShowTest, HintsStartSwitchedOn) {
    EXPECT_TRUE(HintSwitch::Instance().Enabled());
}

TEST_F(HintSwitchShowTest, SwitchedOffNoToolTipAppears) {
    HintSwitch::Instance().SetEnabled(false);
    HoverButton();
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(HintSwitchShowTest, SwitchedOnTheHintAppears) {
    HintSwitch::Instance().SetEnabled(false);
    HintSwitch::Instance().SetEnabled(true);
    HoverButton();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Reset to current date and time"));
}

TEST_F(HintSwitchShowTest, SwitchingOffHidesAHintOnShow) {
    HoverButton();
    ASSERT_TRUE(QToolTip::isVisible());
    HintSwitch::Instance().SetEnabled(false);
    WaitWhileToolTipVisible();
    EXPECT_FALSE(QToolTip::isVisible());
}

// The whole of a shortened line is no hint: it shows with hints off, and
// once it is taken away the control's tips follow the switch again.
TEST_F(HintSwitchShowTest, AnAlwaysShownTipAppearsWithHintsOff) {
    HintSwitch::Instance().SetEnabled(false);
    SetAlwaysShownTip(&button_, QStringLiteral("Central European Summer Time"));
    HoverButton();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Central European Summer Time"));
    HideToolTip();

    SetAlwaysShownTip(&button_, QString());
    EXPECT_TRUE(button_.toolTip().isEmpty());
    SetHint(&button_, QStringLiteral("Reset to current date and time"));
    HoverButton();
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
