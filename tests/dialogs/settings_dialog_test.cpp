// The settings dialog driven as a user would: clicks, Tab, access keys and
// typing, with the message boxes answered and recorded, on a temporary
// preference file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "dialogs/prefs.h"
#include "message_box_answerer.h"
#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "platform/user_format_settings.h"

namespace {

using dialogs_test::MessageBoxAnswerer;
using dialogs_test::WaitUntil;

const QString kSaveQuestion = QStringLiteral("Save settings?");
const QString kLongitudeError = QStringLiteral("Error determining longitude");
const QString kLatitudeError = QStringLiteral("Error determining latitude");

class SettingsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Prefs::PrefsChanged = false;
    }

    QString StorePath() const { return dir_.filePath(QStringLiteral("Quillon/Selvar.ini")); }

    // Opens the dialog as the main window does (it edits `prefs_`) and waits
    // until it has the keyboard.
    std::unique_ptr<TUserPrefs> Open(const QLocale& locale = QLocale(QStringLiteral("en_US")),
                                     const QString& storePath = QString()) {
        formats_ = platform::ReadUserFormatSettings(locale);
        auto dialog = std::make_unique<TUserPrefs>(prefs_, formats_,
                                                   storePath.isEmpty() ? StorePath() : storePath);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    static QLineEdit* Longitude(QWidget* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("ecLongitude"));
    }
    static QLineEdit* Latitude(QWidget* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("ecLatitude"));
    }
    static QCheckBox* Integers(QWidget* dialog) {
        return dialog->findChild<QCheckBox*>(QStringLiteral("cbInteger"));
    }
    static QPushButton* Save(QWidget* dialog) {
        return dialog->findChild<QPushButton*>(QStringLiteral("bSave"));
    }
    static QPushButton* Exit(QWidget* dialog) {
        return dialog->findChild<QPushButton*>(QStringLiteral("bExit"));
    }

    // Clicks into a box and replaces its text by typing; the focus stays in
    // the box.
    static void TypeInto(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // Clicks a button and lets the event loop run until the dialog has done
    // what the click asked for.
    static void Click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(20);
    }

    platform::DisplayPreferences Stored() const {
        platform::RegistryKey key(StorePath());
        platform::DisplayPreferences stored;
        platform::LoadDisplayPreferences(key, stored);
        return stored;
    }

    bool NothingStored() const {
        platform::RegistryKey key(StorePath());
        return key.TypeOf(QStringLiteral("IntegerDegrees")) ==
                   platform::RegistryValueType::Absent &&
               key.TypeOf(QStringLiteral("Longitude")) == platform::RegistryValueType::Absent &&
               key.TypeOf(QStringLiteral("Latitude")) == platform::RegistryValueType::Absent;
    }

    QTemporaryDir dir_;
    platform::DisplayPreferences prefs_{platform::kDefaultIntegerDegrees,
                                        platform::kDefaultLongitude, platform::kDefaultLatitude};
    platform::UserFormatSettings formats_;
};

TEST_F(SettingsDialogTest, ControlsStandWhereDesignedWithTheirCaptionsAndHints) {
    auto dialog = Open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("UserPrefs"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(dialog->size(), QSize(225, 168));
    EXPECT_EQ(dialog->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialog->font().pixelSize(), 11);

    struct Control {
        const char* name;
        QRect geometry;
        QString caption;
        QString hint;
    };
    const Control controls[] = {
        {"cbInteger", QRect(87, 24, 121, 17), "Display Integers",
         "Display whole or fractional angles"},
        {"ecLongitude", QRect(88, 56, 121, 21), "",
         "User's decimal longitude (west values are negative)"},
        {"ecLatitude", QRect(87, 83, 121, 21), "",
         "User's decimal latitude (south values are negative)"},
        {"bSave", QRect(88, 128, 49, 25), "&Save", "Save user's preferences"},
        {"bExit", QRect(160, 128, 49, 25), "e&Xit", "Close form and return to program"},
    };
    QWidget* previous = nullptr;
    for (const Control& expected : controls) {
        SCOPED_TRACE(expected.name);
        auto* control = dialog->findChild<QWidget*>(QString::fromLatin1(expected.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), expected.geometry);
        EXPECT_EQ(control->toolTip(), expected.hint);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), expected.caption);
        }
        // Tab order: each control follows the one before it.
        if (previous != nullptr) {
            EXPECT_EQ(previous->nextInFocusChain(), control);
        }
        previous = control;
    }
    EXPECT_TRUE(Integers(dialog.get())->isChecked());
    EXPECT_EQ(Save(dialog.get())->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    EXPECT_EQ(Exit(dialog.get())->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
    EXPECT_EQ(QApplication::focusWidget(), Integers(dialog.get()));

    struct Label {
        const char* name;
        QString text;
        int right;
        int top;
    };
    for (const Label& expected :
         {Label{"lblLong", "Longitude:", 82, 58}, Label{"lblLat", "Latitude: ", 82, 84}}) {
        SCOPED_TRACE(expected.name);
        auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(expected.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected.text);
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        EXPECT_EQ(label->geometry().right() + 1, expected.right);
        EXPECT_EQ(label->y(), expected.top);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
}

TEST_F(SettingsDialogTest, ShowingFillsTheControlsFromTheRecordAndClearsTheFlag) {
    prefs_ = {false, -0.5, 51.4778};
    Prefs::PrefsChanged = true;  // left over from an earlier opening
    auto dialog = Open();
    EXPECT_FALSE(Integers(dialog.get())->isChecked());
    EXPECT_EQ(Longitude(dialog.get())->text(), QStringLiteral("-0.5"));
    EXPECT_EQ(Latitude(dialog.get())->text(), QStringLiteral("51.4778"));
    EXPECT_FALSE(Prefs::PrefsChanged);
}

TEST_F(SettingsDialogTest, DefaultLongitudeShowsInTheUsersDecimalNotation) {
    auto dialog = Open();
    EXPECT_EQ(Longitude(dialog.get())->text(), QStringLiteral("-116.6611"));
    EXPECT_EQ(Latitude(dialog.get())->text(), QStringLiteral("33.3936"));
}

TEST_F(SettingsDialogTest, ExitAtOnceAsksNothingAndCloses) {
    MessageBoxAnswerer answerer;
    auto dialog = Open();
    Click(Exit(dialog.get()));
    EXPECT_TRUE(answerer.Texts().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(NothingStored());
}

TEST_F(SettingsDialogTest, LeavingABoxUnchangedStillAsksOnExit) {
    MessageBoxAnswerer answerer({QMessageBox::No});
    auto dialog = Open();
    QTest::mouseClick(Longitude(dialog.get()), Qt::LeftButton);
    QTest::keyClick(Longitude(dialog.get()), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Latitude(dialog.get()));
    EXPECT_TRUE(Prefs::PrefsChanged);
    EXPECT_EQ(prefs_.Longitude, platform::kDefaultLongitude);

    QTest::keyClick(Latitude(dialog.get()), Qt::Key_Tab);  // on to Save
    Click(Exit(dialog.get()));
    ASSERT_EQ(answerer.Texts(), QStringList{kSaveQuestion});
    EXPECT_EQ(answerer.Buttons().front(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(dialog->isVisible());
}

// The click on Exit takes the focus from the box first, so the box's exit
// runs before the click and the question is asked, by mouse and by Alt+X.
TEST_F(SettingsDialogTest, ExitStraightFromABoxRunsTheBoxExitFirst) {
    for (const bool byAccessKey : {false, true}) {
        SCOPED_TRACE(byAccessKey ? "Alt+X" : "mouse");
        Prefs::PrefsChanged = false;
        MessageBoxAnswerer answerer({QMessageBox::No});
        auto dialog = Open();
        TypeInto(Latitude(dialog.get()), QStringLiteral("-45.25"));
        if (byAccessKey) {
            QTest::keyClick(dialog.get(), Qt::Key_X, Qt::AltModifier);
        } else {
            QTest::mouseClick(Exit(dialog.get()), Qt::LeftButton);
        }
        ASSERT_TRUE(WaitUntil([&] { return !dialog->isVisible(); }));
        EXPECT_EQ(answerer.Texts(), QStringList{kSaveQuestion});
        EXPECT_EQ(prefs_.Latitude, -45.25);
        EXPECT_TRUE(NothingStored());
    }
}

TEST_F(SettingsDialogTest, SaveThenExitAsksNothingAndStoresTheEdits) {
    MessageBoxAnswerer answerer;
    auto dialog = Open();
    QTest::mouseClick(Integers(dialog.get()), Qt::LeftButton);
    EXPECT_FALSE(prefs_.IntegerDegrees);
    EXPECT_TRUE(Prefs::PrefsChanged);
    TypeInto(Longitude(dialog.get()), QStringLiteral("2.3522"));
    TypeInto(Latitude(dialog.get()), QStringLiteral("48.8566"));
    Click(Save(dialog.get()));
    EXPECT_FALSE(Prefs::PrefsChanged);
    EXPECT_TRUE(dialog->isVisible());  // the dialog stays open after a save

    const platform::DisplayPreferences stored = Stored();
    EXPECT_FALSE(stored.IntegerDegrees);
    EXPECT_EQ(stored.Longitude, 2.3522);
    EXPECT_EQ(stored.Latitude, 48.8566);

    Click(Exit(dialog.get()));
    EXPECT_TRUE(answerer.Texts().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, SaveByAccessKeyStoresTheRecord) {
    auto dialog = Open();
    TypeInto(Longitude(dialog.get()), QStringLiteral("7.5"));
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return !Prefs::PrefsChanged; }));
    EXPECT_EQ(Stored().Longitude, 7.5);
}

TEST_F(SettingsDialogTest, AnsweringNoKeepsTheEditsInForceButStoresNothing) {
    {
        // An earlier save.
        platform::RegistryKey key(StorePath());
        platform::SaveDisplayPreferences(key, {true, 10.0, 20.0});
    }
    prefs_ = {true, 10.0, 20.0};
    MessageBoxAnswerer answerer({QMessageBox::No});
    auto dialog = Open();
    TypeInto(Longitude(dialog.get()), QStringLiteral("-3.75"));
    Click(Exit(dialog.get()));
    EXPECT_EQ(answerer.Texts(), QStringList{kSaveQuestion});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(prefs_.Longitude, -3.75);   // in force until the program ends
    EXPECT_EQ(Stored().Longitude, 10.0);  // the next start reads the old value
}

TEST_F(SettingsDialogTest, AnsweringYesStoresTheEdits) {
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    auto dialog = Open();
    TypeInto(Latitude(dialog.get()), QStringLiteral("-33.8688"));
    Click(Exit(dialog.get()));
    EXPECT_EQ(answerer.Texts(), QStringList{kSaveQuestion});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(Prefs::PrefsChanged);
    const platform::DisplayPreferences stored = Stored();
    EXPECT_TRUE(stored.IntegerDegrees);
    EXPECT_EQ(stored.Longitude, platform::kDefaultLongitude);
    EXPECT_EQ(stored.Latitude, -33.8688);
}

// The title bar's close button (and Alt+F4, which the window manager turns
// into the same close request) and Escape do what Exit does: they ask when
// something changed, store on Yes, close either way; a box that still has
// the focus is read first.
TEST_F(SettingsDialogTest, CloseButtonAndEscapeActAsExit) {
    const std::function<void(QDialog&)> closers[] = {
        [](QDialog& dialog) { dialog.close(); },
        [](QDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    for (int closer = 0; closer < 2; ++closer) {
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE(testing::Message() << (closer == 0 ? "close button" : "Escape") << ", "
                                            << (answer == QMessageBox::Yes ? "Yes" : "No"));
            QFile::remove(StorePath());
            prefs_ = {true, platform::kDefaultLongitude, platform::kDefaultLatitude};
            MessageBoxAnswerer answerer({answer});
            auto dialog = Open();
            TypeInto(Longitude(dialog.get()), QStringLiteral("100"));  // focus stays in the box
            closers[closer](*dialog);
            ASSERT_TRUE(WaitUntil([&] { return !dialog->isVisible(); }));
            EXPECT_EQ(answerer.Texts(), QStringList{kSaveQuestion});
            EXPECT_EQ(prefs_.Longitude, 100.0);
            if (answer == QMessageBox::Yes) {
                EXPECT_EQ(Stored().Longitude, 100.0);
                EXPECT_FALSE(Prefs::PrefsChanged);
            } else {
                EXPECT_TRUE(NothingStored());
            }
        }
    }
}

TEST_F(SettingsDialogTest, CloseWithoutChangesAsksNothing) {
    MessageBoxAnswerer answerer;
    auto dialog = Open();
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(answerer.Texts().isEmpty());
    EXPECT_TRUE(NothingStored());
}

// Closing with a box whose text is no number: the message is the answer, the
// box shows the 0 in force and the dialog stays open, as with Alt+X.
TEST_F(SettingsDialogTest, CloseFromABadBoxOnlyShowsTheMessage) {
    MessageBoxAnswerer answerer;
    auto dialog = Open();
    TypeInto(Latitude(dialog.get()), QStringLiteral("north"));
    dialog->close();
    QTest::qWait(20);
    EXPECT_EQ(answerer.Texts(), QStringList{kLatitudeError});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Latitude(dialog.get())->text(), QStringLiteral("0"));
    EXPECT_EQ(prefs_.Latitude, 0.0);
}

TEST_F(SettingsDialogTest, EnterNeitherSavesNorCloses) {
    MessageBoxAnswerer answerer;
    auto dialog = Open();
    TypeInto(Longitude(dialog.get()), QStringLiteral("5"));
    QTest::keyClick(Longitude(dialog.get()), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(NothingStored());
    EXPECT_TRUE(answerer.Texts().isEmpty());
}

TEST_F(SettingsDialogTest, HelpKeysOpenTheSettingsTopic) {
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_Help}) {
        auto dialog = Open();
        QTest::keyClick(Longitude(dialog.get()), key);
        auto* help = dialog->findChild<QTextBrowser*>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/selvar/help/settings.html")));
        EXPECT_TRUE(dialog->isVisible());
    }
}

// A place off the globe is taken as typed, and the line under the boxes says
// that rise and set cannot be right for it; the line goes once the place is
// back on the Earth. The explanation is its tool tip.
TEST_F(SettingsDialogTest, OutOfRangeCoordinateIsTakenWithAWarningLine) {
    struct Case {
        const char* Longitude;
        const char* Latitude;
        const char* Line;
    };
    const Case cases[] = {
        {"13.4", "95", "Rise/set cannot be right for this latitude"},
        {"-180.5", "52.5", "Rise/set cannot be right for this longitude"},
        {"400", "-91", "Rise/set cannot be right for this place"},
        {"-180", "-90", ""},
        {"180", "90", ""},
    };
    auto dialog = Open();
    auto* warning = dialog->findChild<QLabel*>(QStringLiteral("lblWarning"));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->text().isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        TypeInto(Longitude(dialog.get()), QString::fromLatin1(c.Longitude));
        TypeInto(Latitude(dialog.get()), QString::fromLatin1(c.Latitude));
        QTest::keyClick(Latitude(dialog.get()), Qt::Key_Tab);
        EXPECT_EQ(prefs_.Longitude, QString::fromLatin1(c.Longitude).toDouble());
        EXPECT_EQ(prefs_.Latitude, QString::fromLatin1(c.Latitude).toDouble());
        EXPECT_EQ(warning->text(), QString::fromLatin1(c.Line));
        EXPECT_EQ(warning->toolTip().isEmpty(), *c.Line == '\0');
        EXPECT_LE(warning->fontMetrics().horizontalAdvance(warning->text()),
                  warning->contentsRect().width());
        EXPECT_LE(warning->geometry().right(), dialog->width() - 1);
    }
}

TEST_F(SettingsDialogTest, AStoredPlaceOffTheGlobeOrNoNumberIsWarnedOfOnOpening) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double Longitude;
        double Latitude;
        const char* Line;
        const char* InTip;  // the value as the tool tip names it
    };
    const Case cases[] = {
        {13.4, -95.0, "Rise/set cannot be right for this latitude", "from -90 to 90 degrees"},
        // Only a damaged file holds these: the line names the value.
        {13.4, kNan, "Stored latitude is no number: nan", "nan as the latitude"},
        {-kInfinity, 52.5, "Stored longitude is no number: -inf", "-inf as the longitude"},
        {kNan, kInfinity, "Stored place is no number: nan, inf",
         "nan and inf as the longitude and latitude"},
        {kNan, 200.0, "Stored longitude is no number: nan", "nan as the longitude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        prefs_ = {true, c.Longitude, c.Latitude};
        auto dialog = Open();
        const auto* warning = dialog->findChild<QLabel*>(QStringLiteral("lblWarning"));
        EXPECT_EQ(warning->text(), QString::fromLatin1(c.Line));
        EXPECT_TRUE(warning->toolTip().contains(QString::fromLatin1(c.InTip)))
            << warning->toolTip().toStdString();
        EXPECT_LE(warning->fontMetrics().horizontalAdvance(warning->text()),
                  warning->contentsRect().width());
    }
}

// Screen readers: every control has a name, and the boxes are named by
// their labels.
TEST_F(SettingsDialogTest, ControlsHaveAccessibleNamesAndTheBoxesBuddyLabels) {
    auto dialog = Open();
    for (const char* name : {"cbInteger", "ecLongitude", "ecLatitude", "bSave", "bExit"}) {
        auto* control = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
    }
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblLong"))->buddy(),
              Longitude(dialog.get()));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblLat"))->buddy(),
              Latitude(dialog.get()));
}

// A bad number: the message on leaving the box, the coordinate 0 at once and
// in the box; a later save stores 0 and the next opening shows 0.
TEST_F(SettingsDialogTest, BadNumberGivesTheMessageAndZeroWhichASaveStores) {
    MessageBoxAnswerer answerer;
    auto dialog = Open();
    TypeInto(Longitude(dialog.get()), QStringLiteral("west"));
    QTest::keyClick(Longitude(dialog.get()), Qt::Key_Tab);
    EXPECT_EQ(answerer.Texts(), QStringList{kLongitudeError});
    EXPECT_EQ(answerer.Titles(), QStringList{QStringLiteral("Selvar")});
    EXPECT_EQ(answerer.Buttons().front(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(prefs_.Longitude, 0.0);
    EXPECT_EQ(Longitude(dialog.get())->text(), QStringLiteral("0"));  // what a save stores
    // The window manager gives the dialog the keyboard back after the box;
    // the focus is where the user moved it.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), Latitude(dialog.get()));

    QTest::keyClick(Latitude(dialog.get()), Qt::Key_Tab);  // unchanged: converts fine
    Click(Save(dialog.get()));
    EXPECT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(Stored().Longitude, 0.0);
    Click(Exit(dialog.get()));
    dialog.reset();

    auto reopened = Open();
    EXPECT_EQ(Longitude(reopened.get())->text(), QStringLiteral("0"));
}

TEST_F(SettingsDialogTest, EveryTextThatIsNoFiniteNumberIsRejectedInEitherBox) {
    const QString badTexts[] = {"",    "   ",    "abc",  "nan", "NaN", "inf", "-inf",    "1e999",
                                "1,5", "12.5.3", "0x10", "1e",  "--1", "5 5", "Infinity"};
    struct Box {
        const char* name;
        QString message;
        double platform::DisplayPreferences::*value;
    };
    const Box boxes[] = {{"ecLongitude", kLongitudeError, &platform::DisplayPreferences::Longitude},
                         {"ecLatitude", kLatitudeError, &platform::DisplayPreferences::Latitude}};
    for (const Box& box : boxes) {
        for (const QString& text : badTexts) {
            SCOPED_TRACE(std::string(box.name) + " <" + text.toStdString() + ">");
            prefs_ = {true, 1.0, 2.0};
            MessageBoxAnswerer answerer;
            auto dialog = Open();
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(box.name));
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_Tab);
            EXPECT_EQ(answerer.Texts(), QStringList{box.message});
            EXPECT_EQ(prefs_.*box.value, 0.0);
            EXPECT_EQ(edit->text(), QStringLiteral("0"));
        }
    }
}

// The press that moved the focus out of a bad box has lost its release to the
// message box: it must neither click the button later nor leave it held down.
// An access key pressed in a bad box likewise ends in the message alone.
TEST_F(SettingsDialogTest, ButtonThatLeavesABadBoxOnlyShowsTheMessage) {
    for (const bool byAccessKey : {false, true}) {
        SCOPED_TRACE(byAccessKey ? "Alt+S" : "mouse");
        QFile::remove(StorePath());
        MessageBoxAnswerer answerer;
        auto dialog = Open();
        const auto pressSave = [&] {
            if (byAccessKey) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            } else {
                QTest::mouseClick(Save(dialog.get()), Qt::LeftButton);
            }
            QTest::qWait(150);  // longer than the animated click of an access key
        };
        TypeInto(Latitude(dialog.get()), QStringLiteral("north"));
        pressSave();
        EXPECT_EQ(answerer.Texts(), QStringList{kLatitudeError});
        EXPECT_FALSE(Save(dialog.get())->isDown());
        EXPECT_TRUE(NothingStored());
        EXPECT_TRUE(Prefs::PrefsChanged);

        // The next press is an ordinary one.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        pressSave();
        EXPECT_EQ(answerer.Texts().size(), 1);
        EXPECT_FALSE(Prefs::PrefsChanged);
        EXPECT_EQ(Stored().Latitude, 0.0);
    }
}

TEST_F(SettingsDialogTest, CommaDecimalLocaleReadsAndWritesWithAComma) {
    MessageBoxAnswerer answerer;
    auto dialog = Open(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(Longitude(dialog.get())->text(), QStringLiteral("-116,6611"));
    EXPECT_EQ(Latitude(dialog.get())->text(), QStringLiteral("33,3936"));

    TypeInto(Longitude(dialog.get()), QStringLiteral("12,5"));
    QTest::keyClick(Longitude(dialog.get()), Qt::Key_Tab);
    EXPECT_EQ(prefs_.Longitude, 12.5);
    EXPECT_TRUE(answerer.Texts().isEmpty());

    // A point is no decimal mark there.
    TypeInto(Latitude(dialog.get()), QStringLiteral("12.5"));
    QTest::keyClick(Latitude(dialog.get()), Qt::Key_Tab);
    EXPECT_EQ(answerer.Texts(), QStringList{kLatitudeError});
    EXPECT_EQ(prefs_.Latitude, 0.0);
}

// A save that fails stores nothing, shows the error box and leaves the flag
// set; asked on Exit, the dialog then stays open so nothing is lost unseen.
TEST_F(SettingsDialogTest, FailedSaveShowsTheErrorStoresNothingAndKeepsTheFlag) {
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder\n");
    }
    const QString unwritable = blocker + QStringLiteral("/Selvar.ini");

    MessageBoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok});
    auto dialog = Open(QLocale(QStringLiteral("en_US")), unwritable);
    TypeInto(Longitude(dialog.get()), QStringLiteral("1.25"));
    Click(Save(dialog.get()));
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_FALSE(answerer.Texts().front().isEmpty());
    EXPECT_TRUE(Prefs::PrefsChanged);
    EXPECT_EQ(prefs_.Longitude, 1.25);

    Click(Exit(dialog.get()));
    ASSERT_EQ(answerer.Texts().size(), 3);
    EXPECT_EQ(answerer.Texts()[1], kSaveQuestion);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Prefs::PrefsChanged);

    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a folder\n"));
}

// The coordinates are stored as binary doubles, never through their text:
// what is saved is read back bit for bit at the next start.
TEST_F(SettingsDialogTest, SaveAndStartAgainGivesTheSameBits) {
    const platform::DisplayPreferences cases[] = {
        {false, std::nextafter(platform::kDefaultLongitude, 0.0), 0.1 + 0.2},
        {true, -0.0, std::numeric_limits<double>::denorm_min()},
        {false, std::numeric_limits<double>::max(), -std::numeric_limits<double>::min()},
    };
    for (const platform::DisplayPreferences& saved : cases) {
        SCOPED_TRACE(saved.Longitude);
        prefs_ = saved;
        auto dialog = Open();
        Click(Save(dialog.get()));
        const platform::DisplayPreferences started = Stored();
        EXPECT_EQ(started.IntegerDegrees, saved.IntegerDegrees);
        EXPECT_EQ(std::bit_cast<quint64>(started.Longitude),
                  std::bit_cast<quint64>(saved.Longitude));
        EXPECT_EQ(std::bit_cast<quint64>(started.Latitude), std::bit_cast<quint64>(saved.Latitude));
    }
}

}  // namespace
