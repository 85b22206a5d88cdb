/*
 * Builds each main window under test from the fixture's state: a temporary directory holding the
 * preference file, and a MainServices record with a named zone, a locale and a clock frozen at one
 * instant. Tests call Store or StoreFileText before Open, since the window reads the store while
 * it is constructed. UseNewStore swaps in an empty directory between table cases. The free
 * functions read back what a window shows and check that labels fit, and DoubleBytes encodes a
 * coordinate the way the store holds it.
 */
#include "main_window_fixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtEndian>
#include <cstring>

#include "platform/hint_switch.h"
#include "platform/night_vision.h"

namespace app_test {

void MainWindowTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // The switch is program-wide: every test starts from its state at
    // program start.
    platform::HintSwitch::Instance().SetEnabled(true);
    // NightVision is switched off here and again in TearDown, so a test that turns it on cannot
    // carry it into the next test.
    platform::NightVision::Instance().SetEnabled(false);
}

void MainWindowTest::TearDown() {
    // Closes every top-level window a test left visible, so the next test's focus and
    // active-window checks do not see it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->close();
        }
    }
    platform::NightVision::Instance().SetEnabled(false);
}

void MainWindowTest::UseNewStore() {
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    // The previous directory moves into fresh and is removed with its files when fresh goes out of
    // scope at the end of this method.
    dir_.swap(fresh);
}

QString MainWindowTest::StorePath() const {
    return dir_.filePath(QStringLiteral("Quillon/Selvar.ini"));
}

void MainWindowTest::Store(const std::vector<platform::RegistryValue>& values) const {
    // Opens the key on the same file path the window is given through Services, so values written
    // here are what the window reads.
    platform::RegistryKey key(StorePath());
    key.WriteAll(values);
}

void MainWindowTest::StoreFileText(const QByteArray& text) const {
    // The file's folder is created first, because the store path has a subfolder that does not yet
    // exist in a new temporary directory.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(StorePath()).absolutePath()));
    QFile file(StorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
}

MainServices MainWindowTest::Services(const WindowSetup& setup) const {
    MainServices services;
    services.Zone = QTimeZone(setup.Zone);
    services.Locale = QLocale(setup.Locale);
    services.RegistryPath = StorePath();
    // The clock gives an instant: the wall-clock time in the window's zone.
    const QDateTime now(setup.Now.date(), setup.Now.time(), QTimeZone(setup.Zone));
    // The lambda holds a copy, so every call returns the same instant.
    services.Now = [now] { return now; };
    return services;
}

std::unique_ptr<TMain> MainWindowTest::Open(const WindowSetup& setup) const {
    return std::make_unique<TMain>(Services(setup));
}

void MainWindowTest::ShowActive(TMain& window) {
    window.show();
    window.activateWindow();
    // This is an EXPECT, so a window that does not become active within the wait fails the test
    // without stopping it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QDateEdit* MainWindowTest::DatePicker(const TMain& window) {
    return Find<QDateEdit>(window, "dtpDate");
}

QTimeEdit* MainWindowTest::TimePicker(const TMain& window) {
    return Find<QTimeEdit>(window, "dtpTime");
}

QString ShownText(const TMain& window, const display::WindowLine& line) {
    if (line.Widget == display::LineWidget::Caption) {
        return window.windowTitle();
    }
    // Any line that is not the caption is looked up as a QLabel. A missing one yields "<no name>",
    // so a comparison fails with the name shown instead of dereferencing null.
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(line.Name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(line.Name);
}

QStringList StatusBarTexts(const display::WindowTexts& texts) {
    return {texts.StatusBar0, texts.StatusBar1, texts.StatusBar2};
}

display::WindowTexts LongestTexts(const QString& zoneName) {
    display::WindowTexts texts;
    texts.Caption = QStringLiteral("Selvar: 360.0");
    texts.lblDate = QStringLiteral("Local Date: (yyyy. MM. dd.)");
    texts.lblLocalTime = zoneName;
    texts.lblRA = QStringLiteral("RA: 23h 59.99m");
    texts.lblDec = QStringLiteral("Dec: - 10° 00.0'");
    texts.lblMoonPhase = QStringLiteral("Waxing Crescent");
    const QString twoEvents = QStringLiteral("28/08/2050 @ 23:59   -   30/08/2050 @ 23:59");
    texts.lblNewMoon = twoEvents;
    texts.lblFirstQtr = twoEvents;
    texts.lblFullMoon = twoEvents;
    texts.lblLastQtr = twoEvents;
    texts.lblMoonRise = QStringLiteral("Moonrise: none (below the horizon all day)");
    texts.lblMoonSet = QStringLiteral("Moonset:  none (below the horizon all day)");
    texts.lblMTerm = QStringLiteral("Sunrise Terminator: 180.0 W");
    texts.lblETerm = QStringLiteral(" Sunset Terminator: 180.0 W");
    texts.StatusBar0 = QStringLiteral("UDate: 28 Sept 2050");
    texts.StatusBar1 = QStringLiteral("UTime: 23:59");
    texts.StatusBar2 = QStringLiteral("Valid 1989-2050");
    return texts;
}

void ExpectEveryLabelWhole(const TMain& window) {
    const QList<QWidget*> controls =
        window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* label : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(label->text()));
        EXPECT_GE(label->height(), metrics.height());
        // geometry().right() is x + width - 1. For example, a label at x 160 that is 180 wide has
        // right 339, which passes only if the window is at least 340 wide.
        EXPECT_LE(label->geometry().right(), window.width() - 1);
        for (QWidget* other : controls) {
            // The label itself and any child that is a separate window are skipped.
            if (other != label && !other->isWindow()) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << "overlaps " << other->objectName().toStdString();
            }
        }
    }
}

QByteArray DoubleBytes(double value) {
    quint64 bits = 0;
    // Copies the double's bits instead of converting its value. For example, 1.0 gives
    // 0x3FF0000000000000, which is written as the bytes 00 00 00 00 00 00 F0 3F.
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

}  // namespace app_test
