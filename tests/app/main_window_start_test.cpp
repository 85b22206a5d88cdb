// FormCreate: stored preferences by the reading rules, registry errors, the
// date picture and date caption, the pickers set to now, hints off, the
// first cycle; and a start on a day outside the pickers' range.
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "platform/display_preferences.h"
#include "platform/hint_switch.h"

namespace app_test {
namespace {

using MainWindowStart = MainWindowTest;

// The lines a cycle writes: all but the date caption, which the start writes
// before the first cycle.
bool IsCycleLine(const display::WindowLine& line) {
    // Lines are told apart by their pointer to a WindowTexts member, not by name or shown text, so
    // only the line whose Text points at lblDate is left out.
    return line.Text != &display::WindowTexts::lblDate;
}

// Every line a cycle writes shows its design caption.
void ExpectDesignCaptions(const TMain& window) {
    // A default-built WindowTexts holds the design captions, and each line's member pointer picks
    // its own caption out of it.
    const display::WindowTexts design;
    for (const display::WindowLine& line : display::kWindowLines) {
        if (IsCycleLine(line)) {
            EXPECT_EQ(ShownText(window, line), design.*line.Text) << line.Name;
        }
    }
    // After a cycle the title holds the co-longitude panel's text, so the plain name shows that no
    // cycle ran.
    EXPECT_EQ(window.windowTitle(), "Selvar");
}

TEST_F(MainWindowStart, FirstStartUsesTheDefaultsAndLeavesTheKeyBehind) {
    // The store must not exist yet, so the window meets no values left by another test.
    ASSERT_FALSE(QFileInfo::exists(StorePath()));
    ModalWatcher watcher;
    const auto window = Open();

    // A start with nothing stored is no error: no modal box of any kind was shown.
    EXPECT_TRUE(watcher.Seen().empty());
    EXPECT_TRUE(window->Preferences().IntegerDegrees);
    // With nothing stored the start falls back to whole degrees and these coordinates.
    EXPECT_EQ(window->Preferences().Longitude, -116.6611);
    EXPECT_EQ(window->Preferences().Latitude, 33.3936);
    // The start writes the key, so after a first start the file exists.
    EXPECT_TRUE(QFileInfo::exists(StorePath()));
}

TEST_F(MainWindowStart, StartSetsPickersToNowSwitchesHintsOffAndRunsOneCycle) {
    WindowSetup setup;
    // The half second checks that the time picker keeps milliseconds from the clock.
    setup.Now = QDateTime(QDate(2021, 3, 5), QTime(14, 23, 45, 500));
    const auto window = Open(setup);

    EXPECT_EQ(DatePicker(*window)->date(), QDate(2021, 3, 5));
    EXPECT_EQ(TimePicker(*window)->time(), QTime(14, 23, 45, 500));
    // Hints go off in both places: in the shared HintSwitch and in the check box.
    EXPECT_FALSE(platform::HintSwitch::Instance().Enabled());
    EXPECT_FALSE(Find<QCheckBox>(*window, "cbHints")->isChecked());
    EXPECT_EQ(Find<QLabel>(*window, "lblDate")->text(), "Local Date: (dd/MM/yyyy)");

    // 14:23:45 in Berlin in March is 13:23 UT; whole degrees by default.
    EXPECT_EQ(Find<QLabel>(*window, "lblLocalTime")->text(), "Central European Standard Time");
    // The UT panels drop the seconds, so 13:23:45 UT shows as 13:23.
    EXPECT_EQ(Find<QLabel>(*window, "StatusBar0")->text(), "UDate: 05/03/2021");
    EXPECT_EQ(Find<QLabel>(*window, "StatusBar1")->text(), "UTime: 13:23");
    // Whole degrees: one to three digits after "Selvar: " and no decimal point.
    const QRegularExpression wholeDegrees(QStringLiteral("^Selvar: \\d{1,3}$"));
    EXPECT_TRUE(wholeDegrees.match(Find<QLabel>(*window, "StatusBar2")->text()).hasMatch())
        << Find<QLabel>(*window, "StatusBar2")->text().toStdString();
    // The cycle copies the co-longitude panel into the title.
    EXPECT_EQ(window->windowTitle(), Find<QLabel>(*window, "StatusBar2")->text());
    const display::WindowTexts design;
    for (const display::WindowLine& line : display::kWindowLines) {
        if (IsCycleLine(line)) {
            // No cycle line may still show its design caption, so the first cycle wrote every one
            // of them.
            EXPECT_NE(ShownText(*window, line), design.*line.Text) << line.Name;
        }
    }
    EXPECT_TRUE(Find<QLabel>(*window, "lblRA")->text().startsWith("RA: "));
    EXPECT_TRUE(Find<QLabel>(*window, "lblMoonRise")->text().startsWith("Moonrise: "));
    EXPECT_TRUE(Find<QLabel>(*window, "lblMTerm")->text().startsWith("Sunrise Terminator: "));
}

// The clock gives a Universal Time instant; the window's own zone makes it
// local, the zone that turns the pickers back into Universal Time.
TEST_F(MainWindowStart, TheClockIsAnInstantMadeLocalByTheWindowsZone) {
    // One instant for all cases; Kathmandu is UT+5:45, so 19:30:15 becomes 01:15:15 on the next
    // day, and the fixed UTC-03:30 zone gives 16:00:15.
    const QDateTime instant(QDate(2021, 6, 15), QTime(19, 30, 15), QTimeZone::utc());
    const struct {
        QByteArray Zone;
        QDate Date;
        QTime Time;
    } cases[] = {
        {"Europe/Berlin", {2021, 6, 15}, {21, 30, 15}},
        {"America/New_York", {2021, 6, 15}, {15, 30, 15}},
        {"Asia/Kathmandu", {2021, 6, 16}, {1, 15, 15}},
        {"UTC-03:30", {2021, 6, 15}, {16, 0, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone.constData());
        MainServices services = Services(WindowSetup());
        services.Zone = QTimeZone(c.Zone);
        // The instant in another zone's terms changes nothing.
        services.Now = [&] { return instant.toTimeZone(QTimeZone("Asia/Tokyo")); };
        TMain window(services);
        EXPECT_EQ(DatePicker(window)->date(), c.Date);
        EXPECT_EQ(TimePicker(window)->time(), c.Time);
        // The UT panels come from the instant, so they are the same in every zone.
        EXPECT_EQ(Find<QLabel>(window, "StatusBar0")->text(), "UDate: 15/06/2021");
        EXPECT_EQ(Find<QLabel>(window, "StatusBar1")->text(), "UTime: 19:30");
    }
}

TEST_F(MainWindowStart, AZoneSettingNotUnderstoodIsSaidOnceOverTheStatusBar) {
    const auto plain = Open();
    // Without a ZoneNotice the window makes no notice label at all.
    EXPECT_EQ(plain->findChild<QLabel*>(QStringLiteral("statusNotice")), nullptr);

    MainServices services = Services(WindowSetup());
    // The zone is UTC to match what the notice says the window falls back to.
    services.Zone = QTimeZone::utc();
    services.ZoneNotice = QStringLiteral("System time zone 'GMT+5' not understood; using UTC");
    TMain window(services);
    window.show();
    const auto* notice = Find<QLabel>(window, "statusNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), services.ZoneNotice);
    EXPECT_EQ(notice->toolTip(), services.ZoneNotice);
    // The notice covers the status bar exactly: its geometry equals the bar's own rectangle.
    EXPECT_EQ(notice->geometry(), Find<QWidget>(window, "StatusBar")->rect());
    // The panels keep their own texts beneath it.
    EXPECT_EQ(Find<QLabel>(window, "StatusBar1")->text(), "UTime: 19:30");
    EXPECT_EQ(Find<QLabel>(window, "lblLocalTime")->text(), "UTC");

    // Find returns a const pointer, hence the cast; one click hides the notice.
    QTest::mouseClick(const_cast<QLabel*>(notice), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
}

// IntegerDegrees as text is false only for "0", even text that is no number counts as true; as a
// number it is false only for 0. Coordinates are read from 8-byte binary doubles, and values not
// stored keep their defaults.
TEST_F(MainWindowStart, StoredValuesAreReadByTheRules) {
    const struct {
        const char* Name;
        std::vector<platform::RegistryValue> Stored;
        platform::DisplayPreferences Expected;
    } cases[] = {
        {"text 0 is false", {TextValue("IntegerDegrees", "0")}, {false, -116.6611, 33.3936}},
        {"text 1 is true", {TextValue("IntegerDegrees", "1")}, {true, -116.6611, 33.3936}},
        {"text that is no number is true",
         {TextValue("IntegerDegrees", "yes")},
         {true, -116.6611, 33.3936}},
        {"number 0 is false", {NumberValue("IntegerDegrees", 0)}, {false, -116.6611, 33.3936}},
        {"number 7 is true", {NumberValue("IntegerDegrees", 7)}, {true, -116.6611, 33.3936}},
        {"coordinates as 8-byte doubles",
         {TextValue("IntegerDegrees", "0"), BinaryValue("Longitude", DoubleBytes(13.4105)),
          BinaryValue("Latitude", DoubleBytes(-52.5244))},
         {false, 13.4105, -52.5244}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a fresh store, or the values of the case before would still be read.
        UseNewStore();
        Store(c.Stored);
        ModalWatcher watcher;
        const auto window = Open();
        EXPECT_TRUE(watcher.Seen().empty());
        EXPECT_EQ(window->Preferences().IntegerDegrees, c.Expected.IntegerDegrees);
        EXPECT_EQ(window->Preferences().Longitude, c.Expected.Longitude);
        EXPECT_EQ(window->Preferences().Latitude, c.Expected.Latitude);
        // One decimal or whole degrees in the co-longitude panel.
        const QString panel = Find<QLabel>(*window, "StatusBar2")->text();
        // The panel has a decimal point exactly when IntegerDegrees is false.
        EXPECT_EQ(panel.contains('.'), !c.Expected.IntegerDegrees) << panel.toStdString();
    }
}

TEST_F(MainWindowStart, RegistryErrorIsShownAndTheWindowKeepsItsDesignCaptions) {
    const struct {
        const char* Name;
        QByteArray File;
        const char* ValueNamed;
        // The cases show the reading order, IntegerDegrees, then Longitude, then Latitude: a
        // failing longitude keeps the default flag true, a failing latitude also keeps the default
        // longitude.
        platform::DisplayPreferences ReadBeforeTheError;
    } cases[] = {
        {"flag stored as binary",
         "[General]\nIntegerDegrees=@ByteArray(1)\n",
         "IntegerDegrees",
         {false, 0.0, 0.0}},
        {"flag of another type",
         "[General]\nIntegerDegrees=1, 0\n",
         "IntegerDegrees",
         {false, 0.0, 0.0}},
        {"longitude stored as text",
         "[General]\nLongitude=-116.6611\n",
         "Longitude",
         {true, 0.0, 0.0}},
        {"longitude of 4 bytes",
         "[General]\nLongitude=@ByteArray(abcd)\n",
         "Longitude",
         {true, 0.0, 0.0}},
        {"latitude of 9 bytes",
         "[General]\nLatitude=@ByteArray(abcdefghi)\n",
         "Latitude",
         {true, -116.6611, 0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UseNewStore();
        // Raw file text gives a value a form the key's writers would not produce, such as an
        // @ByteArray or a list "1, 0".
        StoreFileText(c.File);
        // Hints are switched on first, so the test can see that the step turning them off was
        // never reached.
        platform::HintSwitch::Instance().SetEnabled(true);

        ModalWatcher watcher;
        const auto window = Open();

        // Exactly one message, and it names the value that failed.
        ASSERT_EQ(watcher.MessageTexts().size(), 1u);
        EXPECT_TRUE(watcher.MessageTexts()[0].contains(QLatin1String(c.ValueNamed)))
            << watcher.MessageTexts()[0].toStdString();
        // lblDate still shows its design text "x", so the start stopped before writing the date
        // caption.
        EXPECT_EQ(Find<QLabel>(*window, "lblDate")->text(), "x");
        ExpectDesignCaptions(*window);
        // The values read before the failing one are kept, the rest stay 0.
        EXPECT_EQ(window->Preferences().IntegerDegrees, c.ReadBeforeTheError.IntegerDegrees);
        EXPECT_EQ(window->Preferences().Longitude, c.ReadBeforeTheError.Longitude);
        EXPECT_EQ(window->Preferences().Latitude, c.ReadBeforeTheError.Latitude);
        // The date picture stays empty because it is set only after the preferences are read.
        EXPECT_TRUE(window->Picture().isEmpty());
        // The steps after the error did not run: hints stay as they were.
        EXPECT_TRUE(platform::HintSwitch::Instance().Enabled());
    }
}

// The caption shows the locale's short date format, while the picture takes one of three fixed
// forms with a four-digit year: de_DE's dd.MM.yy becomes dd/mm/yyyy and en_US's M/d/yy becomes
// mm/dd/yyyy.
TEST_F(MainWindowStart, DatePictureAndDateCaptionFollowTheLocale) {
    const struct {
        const char* Locale;
        const char* Caption;
        const char* Picture;
    } cases[] = {
        {"en_GB", "Local Date: (dd/MM/yyyy)", "dd/mm/yyyy"},
        {"en_US", "Local Date: (M/d/yy)", "mm/dd/yyyy"},
        {"de_DE", "Local Date: (dd.MM.yy)", "dd/mm/yyyy"},
        {"ja_JP", "Local Date: (yyyy/MM/dd)", "yyyy/mm/dd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        WindowSetup setup;
        setup.Locale = QString::fromLatin1(c.Locale);
        const auto window = Open(setup);
        EXPECT_EQ(Find<QLabel>(*window, "lblDate")->text(), c.Caption);
        EXPECT_EQ(window->Picture(), c.Picture);
    }
}

// The pickers cover 01/01/1989 to 31/12/2050; a clock one day beyond either end gives one message
// that names the limit it passed.
TEST_F(MainWindowStart, StartOnADayOutsideThePickersRangeShowsTheRangeError) {
    const struct {
        QDateTime Now;
        const char* Limit;
    } cases[] = {
        {QDateTime(QDate(2051, 1, 1), QTime(9, 0)), "31/12/2050"},
        {QDateTime(QDate(1988, 12, 31), QTime(23, 59)), "01/01/1989"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Limit);
        WindowSetup setup;
        setup.Now = c.Now;
        platform::HintSwitch::Instance().SetEnabled(true);

        ModalWatcher watcher;
        const auto window = Open(setup);

        ASSERT_EQ(watcher.MessageTexts().size(), 1u);
        EXPECT_TRUE(watcher.MessageTexts()[0].contains(QLatin1String(c.Limit)))
            << watcher.MessageTexts()[0].toStdString();
        // lblDate is set; the time picker, hints and the first cycle are skipped.
        EXPECT_EQ(Find<QLabel>(*window, "lblDate")->text(), "Local Date: (dd/MM/yyyy)");
        ExpectDesignCaptions(*window);
        // The time picker was never set to the clock.
        EXPECT_NE(TimePicker(*window)->time(), c.Now.time());
        EXPECT_TRUE(platform::HintSwitch::Instance().Enabled());
    }
}

TEST_F(MainWindowStart, FirstDayWhoseUniversalTimeLiesBeforeTheTablesKeepsTheCaption) {
    WindowSetup setup;
    // The local day lies inside the pickers' range, so no message is shown, but the UT day falls
    // before the tables.
    setup.Now = QDateTime(QDate(1989, 1, 1), QTime(0, 30));  // 31/12/1988 23:30 UT
    ModalWatcher watcher;
    const auto window = Open(setup);

    EXPECT_TRUE(watcher.Seen().empty());
    EXPECT_EQ(Find<QLabel>(*window, "StatusBar0")->text(), "UDate: 31/12/1988");
    EXPECT_EQ(Find<QLabel>(*window, "StatusBar1")->text(), "UTime: 23:30");
    // The co-longitude panel shows the valid years instead of a number, the terminator lines stay
    // empty and the title is not replaced.
    EXPECT_EQ(Find<QLabel>(*window, "StatusBar2")->text(), "Valid 1989-2050");
    EXPECT_EQ(Find<QLabel>(*window, "lblMTerm")->text(), "");
    EXPECT_EQ(Find<QLabel>(*window, "lblETerm")->text(), "");
    EXPECT_EQ(window->windowTitle(), "Selvar");
}

}  // namespace
}  // namespace app_test
