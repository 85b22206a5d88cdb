// The handlers: month keys, picker changes, the skipped and repeated hour,
// Now, Settings, Exit, the Hints box, the clock-changed message, F1 and the
// double-click.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>

#include "app/picker_range.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "platform/clock_change_watch.h"
#include "platform/hint_switch.h"

namespace app_test {
namespace {

using MainWindowHandlers = MainWindowTest;

// Reads a label by name. A missing one yields "<no name>", so a comparison fails with the name
// shown instead of dereferencing null.
QString LineText(const TMain& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// A month step keeps the day where the target month has it and clamps to the month's last day
// otherwise. For example, 31 January goes to 28 February in 2021 and to 29 February in 2024, and
// 2000 is a leap year as a multiple of 400. The 1989 and 2050 rows step close to the ends of the
// picker's range without leaving it.
TEST_F(MainWindowHandlers, MonthKeysStepTheDateByOneCalendarMonth) {
    const struct {
        QDate From;
        Qt::Key Key;
        QDate To;
    } cases[] = {
        {{2021, 1, 31}, Qt::Key_PageDown, {2021, 2, 28}},
        {{2024, 1, 31}, Qt::Key_PageDown, {2024, 2, 29}},
        {{2021, 3, 31}, Qt::Key_PageUp, {2021, 2, 28}},
        {{2000, 3, 31}, Qt::Key_PageUp, {2000, 2, 29}},
        {{2021, 5, 31}, Qt::Key_PageDown, {2021, 6, 30}},
        {{2021, 12, 15}, Qt::Key_PageDown, {2022, 1, 15}},
        {{2021, 1, 15}, Qt::Key_PageUp, {2020, 12, 15}},
        {{1989, 2, 28}, Qt::Key_PageUp, {1989, 1, 28}},
        {{2050, 11, 30}, Qt::Key_PageDown, {2050, 12, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.From.toString(Qt::ISODate).toStdString());
        WindowSetup setup;
        // No zone is given here, because Services rereads these fields in the setup's zone,
        // Berlin.
        setup.Now = QDateTime(c.From, QTime(10, 11, 12));
        const auto window = Open(setup);
        ShowActive(*window);
        // The spy counts Recalculated emissions only from this point on, so the cycles run while
        // opening are not included.
        QSignalSpy cycles(window.get(), &TMain::Recalculated);

        QTest::keyClick(DatePicker(*window), c.Key);

        // Exactly the month step: the picker did not also step a field.
        EXPECT_EQ(DatePicker(*window)->date(), c.To);
        EXPECT_EQ(TimePicker(*window)->time(), QTime(10, 11, 12));
        EXPECT_EQ(cycles.count(), 1);
        // The cycle ran for the new date (10:11 in Berlin is the same UT date).
        EXPECT_EQ(LineText(*window, "StatusBar0"), "UDate: " + c.To.toString("dd/MM/yyyy"));
    }
}

TEST_F(MainWindowHandlers, MonthKeysWorkWithAnyModifier) {
    WindowSetup setup;
    setup.Now = QDateTime(QDate(2021, 1, 31), QTime(12, 0));
    const auto window = Open(setup);
    ShowActive(*window);
    QTest::keyClick(DatePicker(*window), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(DatePicker(*window)->date(), QDate(2021, 2, 28));
    // Stepping back from 28 February gives 28 January, not 31: the earlier clamp is not undone.
    QTest::keyClick(DatePicker(*window), Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(DatePicker(*window)->date(), QDate(2021, 1, 28));
}

// The range is 1 January 1989 to 31 December 2050. From 1 December 2050 a step forward would reach
// 1 January 2051, so it is refused just like the step from the last day.
TEST_F(MainWindowHandlers, MonthKeyPastTheRangeShowsTheRangeErrorAndChangesNothing) {
    const struct {
        QDate From;
        Qt::Key Key;
        const char* Limit;
    } cases[] = {
        {{2050, 12, 31}, Qt::Key_PageDown, "31/12/2050"},
        {{2050, 12, 1}, Qt::Key_PageDown, "31/12/2050"},
        {{1989, 1, 31}, Qt::Key_PageUp, "01/01/1989"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Limit);
        WindowSetup setup;
        setup.Now = QDateTime(c.From, QTime(12, 0));
        const auto window = Open(setup);
        ShowActive(*window);
        const display::WindowTexts before = window->Texts();
        QSignalSpy cycles(window.get(), &TMain::Recalculated);
        // The watcher is created before the key press, so the message box that the key opens is
        // recorded.
        ModalWatcher watcher;

        QTest::keyClick(DatePicker(*window), c.Key);

        ASSERT_EQ(watcher.MessageTexts().size(), 1u);
        EXPECT_TRUE(watcher.MessageTexts()[0].contains(QLatin1String(c.Limit)))
            << watcher.MessageTexts()[0].toStdString();
        EXPECT_EQ(DatePicker(*window)->date(), c.From);
        EXPECT_EQ(cycles.count(), 0);
        // Only the status panels are compared to show that nothing was recalculated.
        EXPECT_EQ(StatusBarTexts(window->Texts()), StatusBarTexts(before));
    }
}

TEST_F(MainWindowHandlers, OtherKeysInTheDatePickerAreThePickersOwn) {
    WindowSetup setup;
    setup.Now = QDateTime(QDate(2021, 1, 15), QTime(12, 0));
    const auto window = Open(setup);
    ShowActive(*window);
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    // The day field has the cursor; Up steps it as a user change.
    QTest::keyClick(DatePicker(*window), Qt::Key_Up);
    EXPECT_EQ(DatePicker(*window)->date(), QDate(2021, 1, 16));
    EXPECT_EQ(cycles.count(), 1);
}

// On these days the clocks jump from 02:00 to 03:00, so 02:30 does not exist in either zone. The
// window starts at 01:30, which does exist.
TEST_F(MainWindowHandlers, SkippedHourShowsTheMessageAndTheLinesKeepTheirTexts) {
    const struct {
        QByteArray Zone;
        QDate Day;
    } cases[] = {
        {"Europe/Berlin", {2021, 3, 28}},
        {"America/New_York", {2021, 3, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone.constData());
        WindowSetup setup;
        setup.Zone = c.Zone;
        setup.Now = QDateTime(c.Day, QTime(1, 30));
        const auto window = Open(setup);
        ShowActive(*window);
        const display::WindowTexts before = window->Texts();
        const QString localTime = LineText(*window, "lblLocalTime");
        QSignalSpy cycles(window.get(), &TMain::Recalculated);
        ModalWatcher watcher;

        TimePicker(*window)->setTime(QTime(2, 30));  // as the user's edit signals it

        ASSERT_EQ(watcher.MessageTexts().size(), 1u);
        EXPECT_TRUE(watcher.MessageTexts()[0].startsWith("ELocalTimeInvalid: "))
            << watcher.MessageTexts()[0].toStdString();
        // One cycle still runs. Its result is the message, while the lines, title and panels keep
        // the texts they had for 01:30.
        EXPECT_EQ(cycles.count(), 1);
        EXPECT_EQ(LineText(*window, "lblLocalTime"), localTime);
        EXPECT_EQ(StatusBarTexts(window->Texts()), StatusBarTexts(before));
        EXPECT_EQ(window->Texts().lblMoonPhase, before.lblMoonPhase);
        EXPECT_EQ(window->windowTitle(), before.Caption);
        // The focus ends on the time picker, the control whose entry was rejected.
        EXPECT_EQ(window->focusWidget(), TimePicker(*window));
    }
}

// On these days an hour is repeated: 02:00–03:00 in Berlin and 01:00–02:00 in New York. Read as
// standard time, 02:30 at UTC+1 is 01:30 UT and 01:30 at UTC−5 is 06:30 UT, and the zone line
// names standard time.
TEST_F(MainWindowHandlers, RepeatedHourCountsAsStandardTime) {
    const struct {
        QByteArray Zone;
        QDateTime Local;
        const char* ZoneName;
        const char* UniversalTime;
    } cases[] = {
        {"Europe/Berlin",
         {{2021, 10, 31}, {2, 30}},
         "Central European Standard Time",
         "UTime: 01:30"},
        {"America/New_York", {{2021, 11, 7}, {1, 30}}, "Eastern Standard Time", "UTime: 06:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone.constData());
        WindowSetup setup;
        setup.Zone = c.Zone;
        setup.Now = c.Local;
        // The watcher is created before Open, so any message box raised during construction would
        // be counted.
        ModalWatcher watcher;
        const auto window = Open(setup);
        EXPECT_TRUE(watcher.Seen().empty());
        EXPECT_EQ(LineText(*window, "lblLocalTime"), c.ZoneName);
        EXPECT_EQ(LineText(*window, "StatusBar1"), c.UniversalTime);
    }
}

TEST_F(MainWindowHandlers, UserChangesOfThePickersRecalculateAndKeepTheFocus) {
    const auto window = Open();
    ShowActive(*window);
    QSignalSpy cycles(window.get(), &TMain::Recalculated);

    // Focus is put on the time picker first, so the check below shows that changing the date
    // picker moves the focus to it.
    TimePicker(*window)->setFocus();
    DatePicker(*window)->setDate(QDate(2021, 6, 16));
    EXPECT_EQ(cycles.count(), 1);
    EXPECT_EQ(LineText(*window, "StatusBar0"), "UDate: 16/06/2021");
    EXPECT_EQ(window->focusWidget(), DatePicker(*window));

    TimePicker(*window)->setTime(QTime(1, 15));
    EXPECT_EQ(cycles.count(), 2);
    // 01:15 on 16 June in Berlin, at UTC+2, is 23:15 on 15 June UT, so the UDate also falls back a
    // day.
    EXPECT_EQ(LineText(*window, "StatusBar1"), "UTime: 23:15");  // summer time, UTC+2
    EXPECT_EQ(LineText(*window, "StatusBar0"), "UDate: 15/06/2021");
    EXPECT_EQ(window->focusWidget(), TimePicker(*window));
}

TEST_F(MainWindowHandlers, NowSetsBothPickersAndRecalculatesOnce) {
    QDateTime clock(QDate(2021, 6, 15), QTime(21, 30, 15));
    MainServices services = Services(WindowSetup());
    // The clock is captured by reference, so assigning to it below changes what Now returns when
    // the button is pressed.
    services.Now = [&clock] {
        return QDateTime(clock.date(), clock.time(), QTimeZone("Europe/Berlin"));
    };
    TMain window(services);
    ShowActive(window);
    // The pickers are moved away from both clock readings, so matching values afterwards can only
    // come from the Now button.
    DatePicker(window)->setDate(QDate(1999, 2, 3));
    TimePicker(window)->setTime(QTime(4, 5, 6));
    clock = QDateTime(QDate(2022, 7, 8), QTime(9, 10, 11));
    QSignalSpy cycles(&window, &TMain::Recalculated);
    Find<QPushButton>(window, "bSettings")->setFocus();

    QTest::mouseClick(Find<QPushButton>(window, "bNow"), Qt::LeftButton);

    EXPECT_EQ(DatePicker(window)->date(), QDate(2022, 7, 8));
    EXPECT_EQ(TimePicker(window)->time(), QTime(9, 10, 11));
    EXPECT_EQ(cycles.count(), 1);  // setting the pickers did not recalculate by itself
    EXPECT_EQ(LineText(window, "StatusBar0"), "UDate: 08/07/2022");
    // 09:10 on 8 July in Berlin, at UTC+2, is 07:10 UT.
    EXPECT_EQ(LineText(window, "StatusBar1"), "UTime: 07:10");
    EXPECT_EQ(window.focusWidget(), DatePicker(window));
}

TEST_F(MainWindowHandlers, HintsBoxSwitchesHintsForTheWholeProgram) {
    const auto window = Open();
    ShowActive(*window);
    auto* hints = Find<QCheckBox>(*window, "cbHints");
    // SetUp turned the switch on, and opening the window is expected to have turned it off again
    // to match the unticked box.
    EXPECT_FALSE(platform::HintSwitch::Instance().Enabled());

    QTest::mouseClick(hints, Qt::LeftButton);
    EXPECT_TRUE(hints->isChecked());
    EXPECT_TRUE(platform::HintSwitch::Instance().Enabled());

    QTest::mouseClick(hints, Qt::LeftButton);
    EXPECT_FALSE(hints->isChecked());
    EXPECT_FALSE(platform::HintSwitch::Instance().Enabled());
}

TEST_F(MainWindowHandlers, ClockChangeRecalculatesAndLeavesThePickersAlone) {
    const auto window = Open();
    const QDate date = DatePicker(*window)->date();
    const QTime time = TimePicker(*window)->time();
    const display::WindowTexts before = window->Texts();
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    // The window owns its ClockChangeWatch as a descendant. Emitting its signal directly drives
    // the window's handler without changing any clock.
    auto* watch = window->findChild<platform::ClockChangeWatch*>();
    ASSERT_NE(watch, nullptr);

    emit watch->ClockChanged();

    EXPECT_EQ(cycles.count(), 1);
    EXPECT_EQ(DatePicker(*window)->date(), date);
    EXPECT_EQ(TimePicker(*window)->time(), time);
    // The clock is fixed and the pickers are untouched, so the cycle produces the same texts as
    // before.
    EXPECT_EQ(StatusBarTexts(window->Texts()), StatusBarTexts(before));
    EXPECT_EQ(window->Texts().lblMoonRise, before.lblMoonRise);
}

TEST_F(MainWindowHandlers, HelpKeysOpenTheHelpContentsWhicheverControlHasTheFocus) {
    // Each focusable control is paired with both help keys, giving ten fresh windows. Every press
    // carries Shift, so help must not depend on the modifier being absent.
    for (const char* focused : {"dtpDate", "dtpTime", "bNow", "bSettings", "cbHints"}) {
        for (const Qt::Key key : {Qt::Key_F1, Qt::Key_Help}) {
            SCOPED_TRACE(std::string(focused) + (key == Qt::Key_F1 ? " F1" : " Help"));
            const auto window = Open();
            ShowActive(*window);
            auto* control = Find<QWidget>(*window, focused);
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control);

            QTest::keyClick(control, key, Qt::ShiftModifier);

            auto* help = window->findChild<QTextBrowser*>();
            ASSERT_NE(help, nullptr);
            EXPECT_TRUE(help->isVisible());
            // The browser is found among the window's descendants. It must be visible and show a
            // source whose URL contains "contents".
            EXPECT_TRUE(help->source().toString().contains("contents"));
        }
    }
}

TEST_F(MainWindowHandlers, OtherKeysOpenNoHelp) {
    const auto window = Open();
    ShowActive(*window);
    QTest::keyClick(DatePicker(*window), Qt::Key_F2);
    EXPECT_EQ(window->findChild<QTextBrowser*>(), nullptr);
}

TEST_F(MainWindowHandlers, DoubleClickOnTheFreeAreaOpensTheAboutBoxOnly) {
    const auto window = Open();
    ShowActive(*window);
    // The assertion makes sure no control lies under this point, so the double-click reaches the
    // window itself.
    const QPoint free(window->width() - 10, 100);
    ASSERT_EQ(window->childAt(free), nullptr);
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    ModalWatcher watcher;

    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, free);

    ASSERT_EQ(watcher.Seen().size(), 1u);
    // Exactly one modal must appear, the about box, and no cycle runs.
    EXPECT_EQ(watcher.Seen()[0].ClassName, "TAboutBox");
    EXPECT_EQ(cycles.count(), 0);
}

TEST_F(MainWindowHandlers, DoubleClickOnALineOpensNothing) {
    const auto window = Open();
    ShowActive(*window);
    ModalWatcher watcher;
    auto* line = Find<QLabel>(*window, "lblRA");
    // QPoint(2, 2) is in the label's own coordinates, so the double-click lands on the label and
    // not on the window behind it.
    QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(watcher.Seen().empty());
}

TEST_F(MainWindowHandlers, SettingsDialogIsFollowedByACycleWithItsEdits) {
    const auto window = Open();
    ShowActive(*window);
    // With integer degrees on, StatusBar2 holds no '.'. A '.' after the dialog therefore shows
    // that the edited preference reached the cycle.
    ASSERT_FALSE(LineText(*window, "StatusBar2").contains('.'));
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    // Untick "Display Integers" in the dialog: the record is edited in place.
    ModalWatcher watcher([](QWidget* dialog) {
        // The callback receives the open dialog. If cbInteger is missing, nothing is clicked and
        // the checks below fail.
        if (auto* integers = dialog->findChild<QCheckBox*>(QStringLiteral("cbInteger"))) {
            integers->click();
        }
    });

    QTest::mouseClick(Find<QPushButton>(*window, "bSettings"), Qt::LeftButton);

    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].ClassName, "TUserPrefs");
    EXPECT_EQ(cycles.count(), 1);
    EXPECT_FALSE(window->Preferences().IntegerDegrees);
    EXPECT_TRUE(LineText(*window, "StatusBar2").contains('.'))
        << LineText(*window, "StatusBar2").toStdString();
}

TEST_F(MainWindowHandlers, SettingsDialogClosedWithoutChangesStillRecalculates) {
    const auto window = Open();
    ShowActive(*window);
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    ModalWatcher watcher;
    QTest::mouseClick(Find<QPushButton>(*window, "bSettings"), Qt::LeftButton);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    // A cycle runs after every close of the dialog, whether or not anything was changed.
    EXPECT_EQ(cycles.count(), 1);
}

TEST_F(MainWindowHandlers, ClockChangeWhileTheSettingsDialogIsOpenRecalculates) {
    const auto window = Open();
    ShowActive(*window);
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    auto* watch = window->findChild<platform::ClockChangeWatch*>();
    ASSERT_NE(watch, nullptr);
    // The value stays -1 if the callback never ran.
    int cyclesWhileOpen = -1;
    ModalWatcher watcher([&](QWidget*) {
        emit watch->ClockChanged();
        cyclesWhileOpen = static_cast<int>(cycles.count());
    });
    QTest::mouseClick(Find<QPushButton>(*window, "bSettings"), Qt::LeftButton);
    EXPECT_EQ(cyclesWhileOpen, 1);
    // One cycle comes from the clock change while the dialog is open, and one from the dialog's
    // close.
    EXPECT_EQ(cycles.count(), 2);
}

TEST_F(MainWindowHandlers, ExitClosesTheWindow) {
    const auto window = Open();
    ShowActive(*window);
    ModalWatcher watcher;
    QTest::mouseClick(Find<QPushButton>(*window, "bExit"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // Exit closes the window without asking, so no modal appears.
    EXPECT_TRUE(watcher.Seen().empty());
}

}  // namespace
}  // namespace app_test
