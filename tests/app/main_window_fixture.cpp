#include "main_window_fixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtEndian>
#include <cstring>

#include "platform/hint_switch.h"

namespace app_test {

void MainWindowTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // The switch is program-wide: every test starts from its state at
    // program start.
    platform::HintSwitch::Instance().SetEnabled(true);
}

void MainWindowTest::TearDown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->close();
        }
    }
}

void MainWindowTest::UseNewStore() {
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    dir_.swap(fresh);
}

QString MainWindowTest::StorePath() const {
    return dir_.filePath(QStringLiteral("Quillon/Selvar.ini"));
}

void MainWindowTest::Store(const std::vector<platform::RegistryValue>& values) const {
    platform::RegistryKey key(StorePath());
    key.WriteAll(values);
}

void MainWindowTest::StoreFileText(const QByteArray& text) const {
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
    const QDateTime now = setup.Now;
    services.Now = [now] { return now; };
    return services;
}

std::unique_ptr<TMain> MainWindowTest::Open(const WindowSetup& setup) const {
    return std::make_unique<TMain>(Services(setup));
}

void MainWindowTest::ShowActive(TMain& window) {
    window.show();
    window.activateWindow();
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
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(line.Name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(line.Name);
}

QStringList StatusBarTexts(const display::WindowTexts& texts) {
    return {texts.StatusBar0, texts.StatusBar1, texts.StatusBar2};
}

QByteArray DoubleBytes(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

}  // namespace app_test
