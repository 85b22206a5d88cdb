// The window at the eyepiece and for everyone: copying the lines, night
// vision, the zoom, the right-click menu that holds them, where the window
// opens, and names for screen readers.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/details_window.h"
#include "app/display/named_lines.h"
#include "main_window_fixture.h"
#include "platform/night_vision.h"
#include "platform/view_preferences.h"

namespace app_test {
namespace {

using MainWindowView = MainWindowTest;

// A design rectangle scaled: each edge within a pixel of its exact place.
void ExpectScaled(const QRect& actual, const QRect& design, double factor) {
    EXPECT_NEAR(actual.left(), design.left() * factor, 1.0);
    EXPECT_NEAR(actual.top(), design.top() * factor, 1.0);
    EXPECT_NEAR(actual.x() + actual.width(), (design.x() + design.width()) * factor, 1.0);
    EXPECT_NEAR(actual.y() + actual.height(), (design.y() + design.height()) * factor, 1.0);
}

platform::ViewPreferences StoredView(const QString& path) {
    const platform::RegistryKey key(path);
    return platform::LoadViewPreferences(key);
}

// Ctrl+C copies every line as "name: text", whichever control has the
// focus (the pickers would otherwise copy their own selection).
TEST_F(MainWindowView, CtrlCCopiesEveryLineByNameWhereverTheFocusIs) {
    const auto window = Open();
    ShowActive(*window);
    for (const char* focused : {"dtpDate", "dtpTime", "bNow", "cbHints"}) {
        SCOPED_TRACE(focused);
        QGuiApplication::clipboard()->clear();
        auto* control = Find<QWidget>(*window, focused);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_EQ(copied, display::NamedLinesText(window->Texts()));
        const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(display::kWindowLines.size()));
        EXPECT_EQ(lines[0], QStringLiteral("Caption: ") + window->windowTitle());
        EXPECT_TRUE(lines[10].startsWith(QStringLiteral("lblMoonRise: Moonrise: ")));
    }
    // The date was not changed by the key.
    EXPECT_EQ(DatePicker(*window)->date(), QDate(2021, 6, 15));
}

// The copy holds whole lines even where the window shows one shortened.
TEST_F(MainWindowView, CopyHoldsTheWholeOfAShortenedLine) {
    const auto window = Open();
    display::WindowTexts texts =
        LongestTexts(QStringLiteral("Nordamerikanische Westküsten-Normalzeit"));
    window->ShowTexts(texts);
    window->CopyLines();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("lblLocalTime: Nordamerikanische Westküsten-Normalzeit\n")));
}

TEST_F(MainWindowView, NightVisionTurnsRedIsRememberedAndComesBack) {
    {
        const auto window = Open();
        ShowActive(*window);
        const QPalette day = QApplication::palette();
        QTest::keyClick(DatePicker(*window), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();  // the new palette reaches widgets by event
        EXPECT_TRUE(platform::NightVision::Instance().Enabled());
        EXPECT_TRUE(window->View().NightVision);
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(window->palette().color(QPalette::WindowText).green(), 0);
        EXPECT_TRUE(StoredView(StorePath()).NightVision);
        EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("actNightVision"))->isChecked());

        QTest::keyClick(DatePicker(*window), Qt::Key_N, Qt::ControlModifier);
        EXPECT_FALSE(platform::NightVision::Instance().Enabled());
        EXPECT_EQ(QApplication::palette(), day);
        EXPECT_FALSE(StoredView(StorePath()).NightVision);

        QTest::keyClick(DatePicker(*window), Qt::Key_N, Qt::ControlModifier);
    }
    platform::NightVision::Instance().SetEnabled(false);
    // The next start opens in night vision.
    const auto next = Open();
    EXPECT_TRUE(platform::NightVision::Instance().Enabled());
    EXPECT_TRUE(next->findChild<QAction*>(QStringLiteral("actNightVision"))->isChecked());
}

// The whole window scales: places, sizes and the font together, from 100%
// to 300% in steps of 25%; the lines still stand whole.
TEST_F(MainWindowView, ZoomScalesGeometryAndFontsTogether) {
    const auto window = Open();
    ShowActive(*window);
    auto* settings = Find<QPushButton>(*window, "bSettings");
    auto* rise = Find<QLabel>(*window, "lblMoonRise");
    const struct {
        Qt::Key Key;
        int Percent;
    } steps[] = {
        {Qt::Key_Plus, 125},  {Qt::Key_Equal, 150}, {Qt::Key_Plus, 175},  {Qt::Key_Plus, 200},
        {Qt::Key_Minus, 175}, {Qt::Key_0, 100},     {Qt::Key_Minus, 100},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Percent);
        QTest::keyClick(DatePicker(*window), step.Key, Qt::ControlModifier);
        const double factor = step.Percent / 100.0;
        EXPECT_EQ(window->View().ZoomPercent, step.Percent);
        ExpectScaled(window->rect(), QRect(0, 0, TMain::kClientWidth, TMain::kClientHeight),
                     factor);
        ExpectScaled(settings->geometry(), QRect(184, 227, 75, 25), factor);
        ExpectScaled(QRect(rise->pos(), QSize(1, 1)), QRect(8, 192, 1, 1), factor);
        EXPECT_EQ(window->font().pixelSize(), qRound(11 * factor));
        EXPECT_EQ(rise->font().pixelSize(), qRound(11 * factor));
        ExpectEveryLabelWhole(*window);
    }
    for (int i = 0; i < 12; ++i) {
        window->ZoomIn();
    }
    EXPECT_EQ(window->View().ZoomPercent, 300);
    EXPECT_EQ(window->width(), TMain::kClientWidth * 3);
    ExpectEveryLabelWhole(*window);
    EXPECT_EQ(StoredView(StorePath()).ZoomPercent, 300);
}

TEST_F(MainWindowView, ZoomIsRememberedAndTheNextStartOpensWithIt) {
    {
        const auto window = Open();
        window->ZoomIn();
        window->ZoomIn();
        window->ZoomIn();
        window->ZoomIn();
    }
    EXPECT_EQ(StoredView(StorePath()).ZoomPercent, 200);
    const auto next = Open();
    EXPECT_EQ(next->View().ZoomPercent, 200);
    EXPECT_EQ(next->size(), QSize(TMain::kClientWidth * 2, TMain::kClientHeight * 2));
    EXPECT_EQ(Find<QLabel>(*next, "lblMoonRise")->font().pixelSize(), 22);
    ExpectEveryLabelWhole(*next);
}

// The view values are values of their own: the three stored preferences
// are read as before, and a view value of another form is ignored.
TEST_F(MainWindowView, ViewValuesLeaveTheStoredPreferencesAlone) {
    Store({TextValue(QStringLiteral("IntegerDegrees"), QStringLiteral("0")),
           BinaryValue(QStringLiteral("Longitude"), DoubleBytes(13.4)),
           BinaryValue(QStringLiteral("Latitude"), DoubleBytes(52.5)),
           TextValue(QStringLiteral("Zoom"), QStringLiteral("big")),
           NumberValue(QStringLiteral("NightVision"), 0)});
    const auto window = Open();
    EXPECT_FALSE(window->Preferences().IntegerDegrees);
    EXPECT_EQ(window->Preferences().Longitude, 13.4);
    EXPECT_EQ(window->Preferences().Latitude, 52.5);
    EXPECT_EQ(window->View(), platform::ViewPreferences());
    window->ZoomIn();
    const platform::RegistryKey key(StorePath());
    EXPECT_EQ(key.Read(QStringLiteral("IntegerDegrees")).Text, QStringLiteral("0"));
    EXPECT_EQ(key.Read(QStringLiteral("Longitude")).Binary, DoubleBytes(13.4));
    EXPECT_EQ(key.Read(QStringLiteral("Latitude")).Binary, DoubleBytes(52.5));
}

// A right-click on the window's free area (or on a line) opens the menu of
// the window's commands with their keys; the double-click still opens the
// About box.
TEST_F(MainWindowView, RightClickMenuHoldsTheCommands) {
    const auto window = Open();
    ShowActive(*window);
    QStringList shown;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                shown << (action->isSeparator()
                              ? QStringLiteral("-")
                              : action->text() + QLatin1Char('\t') +
                                    action->shortcut().toString(QKeySequence::PortableText));
            }
            menu->close();
        }
    });
    const QPoint free(window->width() - 10, 100);
    ASSERT_EQ(window->childAt(free), nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, free, window->mapToGlobal(free));
    QCoreApplication::sendEvent(window.get(), &click);
    EXPECT_EQ(shown, QStringList({"&Details…\tCtrl+D", "&Planner…\tCtrl+P", "-", "&Copy\tCtrl+C",
                                  "-", "&Night vision\tCtrl+N", "-", "Zoom &in\tCtrl++",
                                  "Zoom &out\tCtrl+-", "&Actual size\tCtrl+0"}));

    // The menu's actions run the commands.
    window->findChild<QAction*>(QStringLiteral("actZoomIn"))->trigger();
    EXPECT_EQ(window->View().ZoomPercent, 125);
    QGuiApplication::clipboard()->clear();
    window->findChild<QAction*>(QStringLiteral("actCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), display::NamedLinesText(window->Texts()));
    window->findChild<QAction*>(QStringLiteral("actDetails"))->trigger();
    ASSERT_NE(window->Details(), nullptr);
    EXPECT_TRUE(window->Details()->isVisible());
}

// Where the designed place leaves the window wholly on the screen it opens
// there; otherwise (the offscreen screen is narrower than 827 pixels, and any
// screen at 300%) it is centred on the screen.
TEST_F(MainWindowView, OpensWhereItCanBeSeen) {
    for (const int zoomSteps : {0, 8}) {
        SCOPED_TRACE(zoomSteps);
        if (zoomSteps > 0) {
            Store({NumberValue(QStringLiteral("Zoom"), 100 + 25 * zoomSteps)});
        }
        const auto window = Open();
        const QRect available = window->screen()->availableGeometry();
        const QRect designed(TMain::kDesignedPosition, window->frameGeometry().size());
        if (available.contains(designed)) {
            EXPECT_EQ(window->pos(), TMain::kDesignedPosition);
        } else {
            EXPECT_EQ(window->frameGeometry().center(), available.center());
        }
    }
}

// Every control has a name a screen reader can read, the pickers are named
// by the labels above them, and the window's lines read whole.
TEST_F(MainWindowView, ControlsHaveAccessibleNames) {
    const auto window = Open();
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || !(control->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }
    EXPECT_EQ(Find<QLabel>(*window, "lblDate")->buddy(), DatePicker(*window));
    EXPECT_EQ(Find<QLabel>(*window, "lblLocalTime")->buddy(), TimePicker(*window));
    window->ShowTexts(LongestTexts(QStringLiteral("Nordamerikanische Westküsten-Normalzeit")));
    QAccessibleInterface* zone =
        QAccessible::queryAccessibleInterface(Find<QLabel>(*window, "lblLocalTime"));
    EXPECT_EQ(zone->text(QAccessible::Name),
              QStringLiteral("Nordamerikanische Westküsten-Normalzeit"));
}

}  // namespace
}  // namespace app_test
