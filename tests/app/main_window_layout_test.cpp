// The window's controls: kinds, places, sizes, hints, tab order, pickers'
// range and formats, and room for the longest texts the window can show.
#include <QCheckBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>

#include "main_window_fixture.h"

namespace app_test {
namespace {

struct Place {
    const char* Name;
    const char* Kind;
    QRect Rect;  // a label's size is its text's: width and height 0 here
};

const Place kPlaces[] = {
    {"lblDate", "QLabel", {8, 2, 0, 0}},
    {"lblLocalTime", "QLabel", {160, 2, 0, 0}},
    {"dtpDate", "QDateEdit", {8, 20, 109, 21}},
    {"dtpTime", "QTimeEdit", {160, 20, 109, 21}},
    {"lblRA", "QLabel", {8, 52, 0, 0}},
    {"lblDec", "QLabel", {160, 52, 0, 0}},
    {"lMoonPhase", "QLabel", {8, 76, 0, 0}},
    {"lblMoonPhase", "QLabel", {91, 76, 0, 0}},
    {"lNewMoon", "QLabel", {8, 104, 0, 0}},
    {"lblNewMoon", "QLabel", {91, 104, 0, 0}},
    {"lFirstQtr", "QLabel", {8, 124, 0, 0}},
    {"lblFirstQtr", "QLabel", {91, 124, 0, 0}},
    {"lFullMoon", "QLabel", {8, 144, 0, 0}},
    {"lblFullMoon", "QLabel", {91, 144, 0, 0}},
    {"lLastQtr", "QLabel", {8, 164, 0, 0}},
    {"lblLastQtr", "QLabel", {91, 164, 0, 0}},
    {"lblMoonRise", "QLabel", {8, 192, 0, 0}},
    {"lblMoonSet", "QLabel", {8, 211, 0, 0}},
    {"bSettings", "QPushButton", {184, 227, 75, 25}},
    {"bNow", "QPushButton", {265, 227, 75, 25}},
    {"bDetails", "QPushButton", {265, 196, 75, 25}},
    {"lblMTerm", "QLabel", {8, 240, 0, 0}},
    {"cbHints", "QCheckBox", {210, 260, 49, 17}},
    {"bExit", "QPushButton", {265, 258, 75, 25}},
    {"lblETerm", "QLabel", {8, 262, 0, 0}},
    {"StatusBar", "QWidget", {0, 289, TMain::kClientWidth, 17}},
    {"StatusBar0", "QLabel", {0, 0, 130, 17}},
    {"StatusBar1", "QLabel", {130, 0, 102, 17}},
    {"StatusBar2", "QLabel", {232, 0, TMain::kClientWidth - 232, 17}},
};

using MainWindowLayout = MainWindowTest;

TEST_F(MainWindowLayout, EveryControlHasItsKindNameAndPlace) {
    const auto window = Open();
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.Name);
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), place.Kind);
        EXPECT_EQ(control->pos(), place.Rect.topLeft());
        if (place.Rect.width() > 0) {
            EXPECT_EQ(control->size(), place.Rect.size());
        }
    }
}

TEST_F(MainWindowLayout, DesignCaptionsOfTheFixedControls) {
    const auto window = Open();
    const std::pair<const char*, const char*> captions[] = {
        {"lMoonPhase", "Lunar Phase:"},  {"lNewMoon", "New Moon:"},
        {"lFirstQtr", "First Quarter:"}, {"lFullMoon", "Full Moon:"},
        {"lLastQtr", "Last Quarter:"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(Find<QLabel>(*window, name)->text(), QString::fromLatin1(caption)) << name;
    }
    EXPECT_EQ(Find<QPushButton>(*window, "bSettings")->text(), "&Settings");
    EXPECT_EQ(Find<QPushButton>(*window, "bNow")->text(), "&Now");
    EXPECT_EQ(Find<QPushButton>(*window, "bExit")->text(), "E&xit");
    EXPECT_EQ(Find<QPushButton>(*window, "bDetails")->text(), "&Details");
    EXPECT_EQ(Find<QCheckBox>(*window, "cbHints")->text(), "Hints");
}

TEST_F(MainWindowLayout, WindowIsFixedWithoutMaximiseButtonInTheSansFont) {
    const auto window = Open();
    EXPECT_EQ(window->size(), QSize(TMain::kClientWidth, TMain::kClientHeight));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(window->statusTip(), "Press F1 for help...");
    const QFontInfo font(window->font());
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(font.pixelSize(), 11);
}

TEST_F(MainWindowLayout, EveryControlWithAHintCarriesIt) {
    const auto window = Open();
    const std::pair<const char*, const char*> hints[] = {
        {"dtpDate", "Enter local date or click on button"},
        {"dtpTime", "Enter local time of observation or use spin control"},
        {"bSettings", "Set location and display settings"},
        {"bNow", "Reset to current date and time"},
        {"cbHints", "Display \"fly-over\" help"},
        {"bExit", "Close program"},
        {"bDetails", "Precise figures and the picture of the Moon (Ctrl+D)"},
    };
    for (const auto& [name, hint] : hints) {
        EXPECT_EQ(Find<QWidget>(*window, name)->toolTip(), QString::fromLatin1(hint)) << name;
    }
}

TEST_F(MainWindowLayout, TabOrderSkipsTheHintsBox) {
    const auto window = Open();
    EXPECT_EQ(window->focusWidget(), DatePicker(*window));  // the active control

    const QStringList names = {"dtpDate", "dtpTime",   "cbHints", "bNow",
                               "bExit",   "bSettings", "bDetails"};
    QStringList tabStops;
    QWidget* first = DatePicker(*window);
    QWidget* widget = first;
    do {
        if (names.contains(widget->objectName()) && (widget->focusPolicy() & Qt::TabFocus)) {
            tabStops << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(tabStops,
              QStringList({"dtpDate", "dtpTime", "bNow", "bExit", "bSettings", "bDetails"}));
    EXPECT_FALSE(Find<QCheckBox>(*window, "cbHints")->isChecked());
}

TEST_F(MainWindowLayout, PickersAcceptTheTablesYearsOnly) {
    const auto window = Open();
    QDateEdit* date = DatePicker(*window);
    EXPECT_EQ(date->minimumDate(), QDate(1989, 1, 1));
    EXPECT_EQ(date->maximumDate(), QDate(2050, 12, 31));
    EXPECT_TRUE(date->calendarPopup());
    QTimeEdit* time = TimePicker(*window);
    EXPECT_EQ(time->minimumTime(), QTime(0, 0));
    EXPECT_EQ(time->maximumTime(), QTime(23, 59, 59));
}

// With the year typed in full, every year of the picker's range can be
// reached from the keyboard, also under a locale whose short date has a
// two-digit year.
TEST_F(MainWindowLayout, EveryYearOfTheRangeCanBeTypedIntoTheDatePicker) {
    WindowSetup setup;
    setup.Locale = QStringLiteral("en_US");
    const auto window = Open(setup);
    QDateEdit* picker = DatePicker(*window);
    for (const int year : {1989, 1995, 2026, 2050}) {
        picker->setDate(QDate(2026, 12, 17));
        picker->setFocus();
        picker->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(picker, QString::number(year));
        EXPECT_EQ(picker->date(), QDate(year, 12, 17)) << year;
    }
}

TEST_F(MainWindowLayout, PickersShowTheLocalesShortDateAndTimeWithSeconds) {
    const struct {
        const char* Locale;
        const char* DateFormat;
        const char* TimeFormat;
    } cases[] = {
        {"en_GB", "dd/MM/yyyy", "HH:mm:ss"},
        {"en_US", "M/d/yyyy", "h:mm:ss AP"},
        {"de_DE", "dd.MM.yyyy", "HH:mm:ss"},
        {"hu_HU", "yyyy. MM. dd.", "H:mm:ss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        WindowSetup setup;
        setup.Locale = QString::fromLatin1(c.Locale);
        const auto window = Open(setup);
        EXPECT_EQ(DatePicker(*window)->displayFormat(), c.DateFormat);
        EXPECT_EQ(TimePicker(*window)->displayFormat(), c.TimeFormat);
        EXPECT_EQ(DatePicker(*window)->locale(), QLocale(setup.Locale));
    }
}

// The longest texts of each line: two-event phase lines, a day without rise,
// the widest declination and terminators, the long date formats of some
// locales, the widest status panels.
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

// Fails when a label's text is wider than the label, runs out of the
// window, or when a label overlaps another control.
void ExpectEveryLabelWhole(const TMain& window) {
    const QList<QWidget*> controls =
        window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* label : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(label->text()));
        EXPECT_GE(label->height(), metrics.height());
        EXPECT_LE(label->geometry().right(), window.width() - 1);
        for (QWidget* other : controls) {
            if (other != label && !other->isWindow()) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << "overlaps " << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(MainWindowLayout, LongestLinesAreNotCutOff) {
    const auto window = Open();
    const QString longZones[] = {QStringLiteral("Central European Summer Time"),
                                 QStringLiteral("Australian Central Western Standard Time")};
    for (const QString& zone : longZones) {
        window->ShowTexts(LongestTexts(zone));
        ExpectEveryLabelWhole(*window);
    }
    for (int i = 0; i < 3; ++i) {
        auto* panel = Find<QLabel>(*window, ("StatusBar" + std::to_string(i)).c_str());
        SCOPED_TRACE(panel->text().toStdString());
        const QFontMetrics metrics(panel->font());
        EXPECT_GE(panel->contentsRect().width() - panel->indent(),
                  metrics.horizontalAdvance(panel->text()));
        EXPECT_GE(panel->contentsRect().height(), metrics.height());
    }
}

TEST_F(MainWindowLayout, EveryZoneNameOfTheDatabaseFits) {
    const auto window = Open();
    auto* label = Find<QLabel>(*window, "lblLocalTime");
    const QFontMetrics metrics(label->font());
    const int room = window->width() - label->x();
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QTimeZone zone(id);
        for (const auto type : {QTimeZone::StandardTime, QTimeZone::DaylightTime}) {
            const QString name = zone.displayName(type, QTimeZone::LongName);
            EXPECT_LE(metrics.horizontalAdvance(name), room)
                << id.constData() << ": " << name.toStdString();
        }
    }
}

TEST_F(MainWindowLayout, StatusPanelsHoldTheUniversalDateOfCommonLocales) {
    // Every month, since some short formats hold the month's name.
    for (const char* locale : {"C", "en_GB", "en_US", "de_DE", "fr_FR", "hu_HU", "ja_JP"}) {
        SCOPED_TRACE(locale);
        WindowSetup setup;
        setup.Locale = QString::fromLatin1(locale);
        const auto window = Open(setup);
        auto* panel = Find<QLabel>(*window, "StatusBar0");
        const QFontMetrics metrics(panel->font());
        const QLocale named(setup.Locale);
        for (int month = 1; month <= 12; ++month) {
            const QString text = QStringLiteral("UDate: ") +
                                 named.toString(QDate(2050, month, 28), QLocale::ShortFormat);
            EXPECT_LE(metrics.horizontalAdvance(text),
                      panel->contentsRect().width() - panel->indent())
                << text.toStdString();
        }
    }
}

TEST_F(MainWindowLayout, FixedSizeControlsShowTheirWholeCaption) {
    const auto window = Open();
    auto* hints = Find<QCheckBox>(*window, "cbHints");
    QStyleOptionButton option;
    option.initFrom(hints);
    option.text = hints->text();
    const QRect text = hints->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, hints);
    EXPECT_GE(text.width(), QFontMetrics(hints->font()).horizontalAdvance(hints->text()));
    for (const char* name : {"bSettings", "bNow", "bExit"}) {
        auto* button = Find<QPushButton>(*window, name);
        QStyleOptionButton buttonOption;
        buttonOption.initFrom(button);
        buttonOption.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &buttonOption, button);
        const QString caption = QString(button->text()).remove(u'&');
        EXPECT_GE(contents.width(), QFontMetrics(button->font()).horizontalAdvance(caption))
            << name;
    }
    // The widest dates and times of a few locales fit in the pickers.
    for (const char* locale : {"C", "en_GB", "en_US", "hu_HU"}) {
        SCOPED_TRACE(locale);
        WindowSetup setup;
        setup.Locale = QString::fromLatin1(locale);
        const auto named = Open(setup);
        EXPECT_LE(DatePicker(*named)->sizeHint().width(), DatePicker(*named)->width());
        EXPECT_LE(TimePicker(*named)->sizeHint().width(), TimePicker(*named)->width());
    }
}

}  // namespace
}  // namespace app_test
