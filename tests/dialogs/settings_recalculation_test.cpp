// The main window after the settings dialog: the location typed in the dialog
// is used by the very next cycle, saved or not, and only a saved one is there
// at the next start.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/lunar.h"
#include "dialogs/prefs.h"
#include "message_box_answerer.h"
#include "platform/display_preferences.h"
#include "platform/registry_key.h"

namespace {

using dialogs_test::MessageBoxAnswerer;

class SettingsRecalculationTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A window at a fixed moment, place of the store given.
    std::unique_ptr<TMain> Start(const QString& storeFile) const {
        MainServices services;
        services.Zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
        services.Locale = QLocale(QStringLiteral("en_US"));
        services.RegistryPath = dir_.filePath(storeFile);
        services.Now = [] {
            return QDateTime(QDate(2024, 3, 20), QTime(21, 30), QTimeZone("Europe/Paris"));
        };
        auto window = std::make_unique<TMain>(services);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Opens the settings dialog from the window, types a place into it and
    // leaves it by Exit, answering the question with `answer`.
    static void EditPlace(TMain& window, const QString& longitude, const QString& latitude,
                          QMessageBox::StandardButton answer) {
        MessageBoxAnswerer answerer({answer});
        QTimer script;
        bool edited = false;
        QObject::connect(&script, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TUserPrefs*>(QApplication::activeModalWidget());
            if (edited || dialog == nullptr || !dialog->isActiveWindow()) {
                return;
            }
            edited = true;
            for (const auto& [name, text] :
                 {std::pair{"ecLongitude", longitude}, std::pair{"ecLatitude", latitude}}) {
                auto* box = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
                QTest::mouseClick(box, Qt::LeftButton);
                box->selectAll();
                QTest::keyClicks(box, text);
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("bExit")),
                              Qt::LeftButton);
        });
        script.start(10);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("bSettings")),
                          Qt::LeftButton);
        EXPECT_TRUE(edited);
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Save settings?")});
    }

    static QStringList RiseSetLines(const TMain& window) {
        return {window.Texts().lblMoonRise, window.Texts().lblMoonSet};
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsRecalculationTest, TypedPlaceIsUsedAtOnceAndStoredOnlyWhenSaved) {
    // What a window shows for Tokyo when Tokyo is stored.
    {
        platform::RegistryKey key(dir_.filePath(QStringLiteral("tokyo.ini")));
        platform::SaveDisplayPreferences(key, {true, 139.6917, 35.6895});
    }
    const QStringList tokyo = RiseSetLines(*Start(QStringLiteral("tokyo.ini")));

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "saved" : "not saved");
        const QString store =
            answer == QMessageBox::Yes ? QStringLiteral("yes.ini") : QStringLiteral("no.ini");
        auto window = Start(store);
        const QStringList atStart = RiseSetLines(*window);
        ASSERT_NE(atStart, tokyo);
        QSignalSpy cycles(window.get(), &TMain::Recalculated);

        EditPlace(*window, QStringLiteral("139.6917"), QStringLiteral("35.6895"), answer);

        EXPECT_EQ(cycles.count(), 1);
        EXPECT_EQ(window->Preferences().Longitude, 139.6917);
        EXPECT_EQ(window->Preferences().Latitude, 35.6895);
        EXPECT_EQ(RiseSetLines(*window), tokyo);
        window.reset();

        const QStringList nextStart = RiseSetLines(*Start(store));
        EXPECT_EQ(nextStart, answer == QMessageBox::Yes ? tokyo : atStart);
    }
}

}  // namespace
