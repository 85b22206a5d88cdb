// A main window on its own temporary preference store, with a named zone and
// locale and a fixed clock, and helpers to reach its controls.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <vector>

#include "app/display/window_lines.h"
#include "app/lunar.h"
#include "app/main_services.h"
#include "platform/registry_key.h"

class QDateEdit;
class QTimeEdit;

// Readable failure messages for Qt's value types.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}
inline void PrintTo(const QTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

namespace app_test {

struct WindowSetup {
    QByteArray Zone = "Europe/Berlin";
    QString Locale = QStringLiteral("en_GB");
    // The present moment as the zone's wall clock reads it.
    QDateTime Now = QDateTime(QDate(2021, 6, 15), QTime(21, 30, 15));
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Every case of a table starts on a store of its own.
    void UseNewStore();
    QString StorePath() const;
    // Writes values into the store before the window reads it.
    void Store(const std::vector<platform::RegistryValue>& values) const;
    // Writes the store's file as it is, for forms RegistryKey cannot write.
    void StoreFileText(const QByteArray& text) const;

    MainServices Services(const WindowSetup& setup) const;
    // Creates the window (FormCreate runs in the constructor).
    std::unique_ptr<TMain> Open(const WindowSetup& setup = WindowSetup()) const;
    // Shows the window and makes it the active one, for keys and focus.
    static void ShowActive(TMain& window);

    template <class Control>
    static Control* Find(const TMain& window, const char* name) {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static QDateEdit* DatePicker(const TMain& window);
    static QTimeEdit* TimePicker(const TMain& window);

    QTemporaryDir dir_;
};

// What the window shows for a line of display::kWindowLines: its title for
// the caption, else the text of the label or panel of that name.
QString ShownText(const TMain& window, const display::WindowLine& line);

// The three status panels' texts.
QStringList StatusBarTexts(const display::WindowTexts& texts);

// The longest texts of each line: two-event phase lines, a day without rise,
// the widest declination and terminators, the long date formats of some
// locales, the widest status panels, and the given zone name.
display::WindowTexts LongestTexts(const QString& zoneName);

// Fails when a label's shown text is wider than the label, a label runs out
// of the window or overlaps another control.
void ExpectEveryLabelWhole(const TMain& window);

// A platform::RegistryValue of each kind, and a coordinate as stored.
using platform::BinaryValue;
using platform::NumberValue;
using platform::TextValue;
QByteArray DoubleBytes(double value);  // 8 bytes, little-endian

}  // namespace app_test
