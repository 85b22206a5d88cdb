// The window's controls: kinds, places, sizes, hints, tab order, pickers'
// range and formats, and room for the longest texts the window can show.
#include <QCheckBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QToolTip>

#include "main_window_fixture.h"
#include "platform/elided_label.h"
#include "platform/hint_switch.h"

namespace app_test {
namespace {

// Holds the expected class name and top-left corner of a control, looked up by object name. Rect's
// size is checked only when its width is above 0.
struct Place {
    const char* Name;
    const char* Kind;
    QRect Rect;  // a label's size is its text's: width and height 0 here
};

// Positions are in the parent's coordinates. That means window coordinates for every row except
// StatusBar0–2, which sit inside StatusBar: their x values run 0, 130 and 232, and the third fills
// the rest of kClientWidth. The table order is not the tab order.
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
        // The class name must match exactly, so a subclass of a listed kind reports its own name
        // and fails.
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
    // The '&' in each button caption marks its mnemonic letter, so the captions are compared with
    // the marker included.
    EXPECT_EQ(Find<QPushButton>(*window, "bSettings")->text(), "&Settings");
    EXPECT_EQ(Find<QPushButton>(*window, "bNow")->text(), "&Now");
    EXPECT_EQ(Find<QPushButton>(*window, "bExit")->text(), "E&xit");
    EXPECT_EQ(Find<QPushButton>(*window, "bDetails")->text(), "&Details");
    EXPECT_EQ(Find<QCheckBox>(*window, "cbHints")->text(), "Hints");
}

TEST_F(MainWindowLayout, WindowIsFixedWithoutMaximiseButtonInTheSansFont) {
    const auto window = Open();
    EXPECT_EQ(window->size(), QSize(TMain::kClientWidth, TMain::kClientHeight));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(window->statusTip(), "Press F1 for help...");
    const QFontInfo font(window->font());
    // QFontInfo reports the font actually matched, so this check fails wherever another family is
    // substituted.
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

TEST_F(MainWindowLayout, TabReachesEveryControlInOrder) {
    const auto window = Open();
    // The date picker holds the focus straight after Open, even before the window is shown.
    EXPECT_EQ(window->focusWidget(), DatePicker(*window));  // the active control

    const QStringList names = {"dtpDate", "dtpTime",   "cbHints", "bNow",
                               "bExit",   "bSettings", "bDetails"};
    QStringList tabStops;
    QWidget* first = DatePicker(*window);
    QWidget* widget = first;
    // Walks the focus chain once around from the date picker, collecting only the listed controls
    // that accept Tab focus. The name filter skips labels and any inner editors.
    do {
        if (names.contains(widget->objectName()) && (widget->focusPolicy() & Qt::TabFocus)) {
            tabStops << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    // The order differs from the layout: the Hints box comes before Now and Exit, and Settings and
    // Details come last.
    EXPECT_EQ(tabStops, QStringList({"dtpDate", "dtpTime", "cbHints", "bNow", "bExit", "bSettings",
                                     "bDetails"}));
    EXPECT_FALSE(Find<QCheckBox>(*window, "cbHints")->isChecked());
}

TEST_F(MainWindowLayout, PickersAcceptTheTablesYearsOnly) {
    const auto window = Open();
    QDateEdit* date = DatePicker(*window);
    // These are the same limits that the month keys stop at.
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
    // en_US's own short date has a two-digit year, but the picker's format uses yyyy, so the four
    // typed digits set the year directly.
    WindowSetup setup;
    setup.Locale = QStringLiteral("en_US");
    const auto window = Open(setup);
    QDateEdit* picker = DatePicker(*window);
    for (const int year : {1989, 1995, 2026, 2050}) {
        // The date is reset each time to 17 December, a day every year has, so only the year can
        // differ.
        picker->setDate(QDate(2026, 12, 17));
        picker->setFocus();
        // Selecting the year section makes the typed digits replace the year.
        picker->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(picker, QString::number(year));
        EXPECT_EQ(picker->date(), QDate(year, 12, 17)) << year;
    }
}

// Each row gives the locale's date order and separators with a four-digit year, and its time with
// seconds added; en_US keeps its AM/PM marker and hu_HU puts the year first.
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

TEST_F(MainWindowLayout, LongestLinesAreNotCutOff) {
    const auto window = Open();
    const QString longZones[] = {QStringLiteral("Central European Summer Time"),
                                 QStringLiteral("Australian Central Western Standard Time")};
    for (const QString& zone : longZones) {
        // ShowTexts sets the lines directly. Each zone name is tried with all the other lines at
        // their longest.
        window->ShowTexts(LongestTexts(zone));
        ExpectEveryLabelWhole(*window);
    }
    // ExpectEveryLabelWhole sees only the window's direct children, so the three panels inside
    // StatusBar are measured here, less their indent.
    for (int i = 0; i < 3; ++i) {
        auto* panel = Find<QLabel>(*window, ("StatusBar" + std::to_string(i)).c_str());
        SCOPED_TRACE(panel->text().toStdString());
        const QFontMetrics metrics(panel->font());
        EXPECT_GE(panel->contentsRect().width() - panel->indent(),
                  metrics.horizontalAdvance(panel->text()));
        EXPECT_GE(panel->contentsRect().height(), metrics.height());
    }
}

// A line that does not fit is shortened with "…", never cut, and its whole
// text becomes its tool tip: the zone names of ru_RU in Berlin and de_DE in
// Los Angeles, and any line in a font wider than the one it was designed for.
TEST_F(MainWindowLayout, LinesThatDoNotFitAreElidedWithTheWholeTextAsTip) {
    const auto window = Open();
    // lblLocalTime is expected to elide both names.
    const QString longNames[] = {
        QStringLiteral("Центральная Европа, стандартное время"),
        QStringLiteral("Nordamerikanische Westküsten-Normalzeit"),
    };
    for (const QString& name : longNames) {
        SCOPED_TRACE(name.toStdString());
        window->ShowTexts(LongestTexts(name));
        auto* zone = Find<QLabel>(*window, "lblLocalTime");
        EXPECT_TRUE(platform::IsElided(zone));
        // QChar(0x2026) is the horizontal ellipsis '…'.
        EXPECT_TRUE(zone->text().endsWith(QChar(0x2026))) << zone->text().toStdString();
        EXPECT_EQ(zone->toolTip(), name);
        // Texts() keeps the full string, and only the label shows the shortened one.
        EXPECT_EQ(window->Texts().lblLocalTime, name);  // the window's text stays whole
        ExpectEveryLabelWhole(*window);
    }

    // Liberation Mono is set at the same 11 px, and the count at the end expects it to shorten at
    // least one line.
    QFont wide(QStringLiteral("Liberation Mono"));
    wide.setPixelSize(11);
    window->setFont(wide);
    const display::WindowTexts texts =
        LongestTexts(QStringLiteral("Australian Central Western Standard Time"));
    window->ShowTexts(texts);
    ExpectEveryLabelWhole(*window);
    int elided = 0;
    // Checks every line except the caption. texts.*line.Text reads that line's field from the
    // WindowTexts through its member pointer.
    for (const display::WindowLine& line : display::kWindowLines) {
        if (line.Widget == display::LineWidget::Caption) {
            continue;
        }
        auto* label = Find<QLabel>(*window, line.Name);
        SCOPED_TRACE(line.Name);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width());
        // An elided label carries the whole text as its tool tip and accessible name. A label that
        // is not elided shows the text exactly and has no tool tip.
        if (platform::IsElided(label)) {
            ++elided;
            EXPECT_EQ(label->toolTip(), texts.*line.Text);
            EXPECT_EQ(label->accessibleName(), texts.*line.Text);
        } else {
            EXPECT_EQ(label->text(), texts.*line.Text);
            EXPECT_TRUE(label->toolTip().isEmpty());
        }
    }
    EXPECT_GT(elided, 0);  // the wider font did shorten lines
}

// The whole text of a shortened line shows on a pause of the mouse even
// though hints are off (as they are after the start).
TEST_F(MainWindowLayout, TheWholeTextShowsWithHintsOff) {
    const auto window = Open();
    window->show();
    // Hints are off after Open even though SetUp switched them on.
    ASSERT_FALSE(platform::HintSwitch::Instance().Enabled());
    const QString name = QStringLiteral("Nordamerikanische Westküsten-Normalzeit");
    window->ShowTexts(LongestTexts(name));
    auto* zone = Find<QLabel>(*window, "lblLocalTime");
    // A QEvent::ToolTip is sent straight to the label at local point (5, 5), with the matching
    // global point, instead of waiting for a real hover.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), zone->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(zone, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), name);
    // The tip is hidden again so it does not stay up into the next test.
    QToolTip::hideText();
}

TEST_F(MainWindowLayout, EveryZoneNameOfTheDatabaseFits) {
    const auto window = Open();
    auto* label = Find<QLabel>(*window, "lblLocalTime");
    const QFontMetrics metrics(label->font());
    // The room runs from the label's left edge to the window's right edge.
    const int room = window->width() - label->x();
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QTimeZone zone(id);
        for (const auto type : {QTimeZone::StandardTime, QTimeZone::DaylightTime}) {
            // Both the long standard and the long daylight names are checked in the default
            // locale, since displayName is given none.
            const QString name = zone.displayName(type, QTimeZone::LongName);
            EXPECT_LE(metrics.horizontalAdvance(name), room)
                << id.constData() << ": " << name.toStdString();
        }
    }
}

// Uses the 28th of each month of 2050, the last year of the range, because every month has a 28th.
// A short format that spells the month's name gives a different width for each month, so all
// twelve are measured.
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
    // The style's contents rectangle is the room left for the caption beside the check indicator.
    const QRect text = hints->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, hints);
    EXPECT_GE(text.width(), QFontMetrics(hints->font()).horizontalAdvance(hints->text()));
    for (const char* name : {"bSettings", "bNow", "bExit"}) {
        auto* button = Find<QPushButton>(*window, name);
        QStyleOptionButton buttonOption;
        buttonOption.initFrom(button);
        buttonOption.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &buttonOption, button);
        // The '&' mnemonic marker is not drawn, so it is removed before measuring.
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
        // The size hint is the width the picker asks for to show its display format. It must not
        // exceed the fixed width of 109 px from the place table.
        EXPECT_LE(DatePicker(*named)->sizeHint().width(), DatePicker(*named)->width());
        EXPECT_LE(TimePicker(*named)->sizeHint().width(), TimePicker(*named)->width());
    }
}

}  // namespace
}  // namespace app_test
