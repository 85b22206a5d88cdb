/*
 * Builds and runs the main window: the date and time pickers, the lines listed in kWindowLines,
 * the buttons, the status bar and a context menu of commands. A picker change, the Now button, the
 * settings dialog, a clock change or an instant chosen in the planner all lead to Recalculate,
 * which has the display routines fill a copy of texts_; ShowTexts then copies that copy into the
 * widgets, eliding each line to its room. Zoom scales every remembered control, the font and the
 * child windows, and is kept together with night vision in the view preferences. Command keys are
 * caught by an application-wide event filter before the focused control handles them.
 */
#include "app/lunar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>
#include <exception>

#include "app/details_window.h"
#include "app/display/display_context.h"
#include "app/display/locale_formats.h"
#include "app/display/named_lines.h"
#include "app/display/recalculation.h"
#include "app/label_room.h"
#include "app/picker_formats.h"
#include "app/picker_range.h"
#include "app/planner_window.h"
#include "app/window_placement.h"
#include "app/zoomed_style.h"
#include "dialogs/about.h"
#include "dialogs/prefs.h"
#include "platform/application.h"
#include "platform/clock_change_watch.h"
#include "platform/date_time_conversion.h"
#include "platform/elided_label.h"
#include "platform/help_viewer.h"
#include "platform/hint_switch.h"
#include "platform/night_vision.h"
#include "platform/registry_key.h"

namespace {

// How long a notice stays over the status bar.
constexpr int kStatusNoticeMs = 20000;

// A label at its design place with its design caption; it sizes itself to
// its text, left-aligned.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->move(left, top);
    // The label starts at its caption's size; FitLabel resizes it again whenever its text changes.
    label->adjustSize();
    return label;
}

// A status panel at `left` in the status bar, as high as the bar.
QLabel* MakePanel(QWidget* bar, const char* name, int left, int width, int indent,
                  const QString& text) {
    auto* panel = new QLabel(text, bar);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setIndent(indent);
    panel->setGeometry(left, 0, width, bar->height());
    return panel;
}

// True when no status panel follows row i of the window's lines.
bool IsLastPanel(std::size_t i) {
    // Scans the rows after i; in the table as shown only StatusBar2 has no panel after it, so it
    // alone is widened.
    for (std::size_t j = i + 1; j < display::kWindowLines.size(); ++j) {
        if (display::kWindowLines[j].Widget == display::LineWidget::StatusPanel) {
            return false;
        }
    }
    return true;
}

// The labels of the phase block that name its lines; they never change.
struct FixedCaption {
    const char* Name;
    int Left;
    int Top;
    const char* Text;
};

// clang-format off
constexpr FixedCaption kFixedCaptions[] = {
    {"lMoonPhase", 8, 76,  "Lunar Phase:"},
    {"lNewMoon",   8, 104, "New Moon:"},
    {"lFirstQtr",  8, 124, "First Quarter:"},
    {"lFullMoon",  8, 144, "Full Moon:"},
    {"lLastQtr",   8, 164, "Last Quarter:"},
};
// clang-format on

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place,
                        const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    platform::SetHint(button, hint);
    return button;
}

// A line's text comes this close to the control on its right, at 100%.
constexpr int kGapToNeighbour = 4;

// The keys of a command as its row writes them.
QList<QKeySequence> KeysOf(const char* keys) {
    // PortableText reads names such as Ctrl; a row holding two sequences split by "; " (the
    // zoom-in row) gives two entries.
    return QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText);
}

// Whether a key press is `keys`' key. Shift and the keypad are not looked at,
// so that Ctrl++ is Ctrl and the plus key on either keyboard layout or keypad.
bool IsKeyOf(const QKeyEvent& key, const QKeySequence& keys) {
    // An empty sequence matches nothing, and keys[0] is not read for it.
    if (keys.isEmpty()) {
        return false;
    }
    const Qt::KeyboardModifiers ignored = Qt::ShiftModifier | Qt::KeypadModifier;
    // Only the first chord of a sequence is compared; each row's sequences are single chords.
    const QKeyCombination wanted = keys[0];
    // Example with Ctrl++: Ctrl and the keypad plus arrive as Key_Plus with Ctrl|Keypad, which
    // after masking is Ctrl, so it matches.
    return key.key() == wanted.key() &&
           (key.modifiers() & ~ignored) == (wanted.keyboardModifiers() & ~ignored);
}

// The first widget to receive a key in `window`: its focused control, or the
// window itself when no control has the focus.
const QWidget* KeyTarget(const QWidget* window) {
    const QWidget* focused = window->focusWidget();
    return focused ? focused : window;
}

}  // namespace

// The order matters: controls exist before commands and handlers connect to them, the view
// preferences load before the zoom is applied and the window placed, and FormCreate's first
// Recalculate runs last, with every widget and the zoom in place.
TMain::TMain(MainServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      zone_(services_.Zone) {
    setObjectName(QStringLiteral("Main"));
    BuildControls();
    BuildCommands();
    ConnectHandlers();
    // Filtering the whole application lets the window see key presses sent to its controls and to
    // their pop-ups; IsFirstKeyReceiver then narrows them down.
    qApp->installEventFilter(this);
    LoadView();
    platform::NightVision::Instance().SetEnabled(view_.NightVision);
    ApplyZoom();
    // The designed position may be moved by PlaceOnScreen so that the frame fits the available
    // screen area.
    PlaceOnScreen(kDesignedPosition);
    FormCreate();
}

TMain::~TMain() = default;

void TMain::BuildControls() {
    // A sans with the metrics of the original 8-point dialog font, at the
    // same pixel height.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size keeps the text height in step with the pixel geometry of the controls;
    // ApplyZoom scales this same value.
    font.setPixelSize(kFontPixels);
    setFont(font);
    // texts_ still holds its defaults here, so the title starts as the design caption.
    setWindowTitle(texts_.Caption);
    setFixedSize(kClientWidth, kClientHeight);
    setStatusTip(QStringLiteral("Press F1 for help..."));

    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setGeometry(8, 20, 109, 21);
    dtpDate->setLocale(services_.Locale);
    dtpDate->setCalendarPopup(true);
    dtpDate->setDateRange(FirstPickerDate(), LastPickerDate());
    dtpDate->setDisplayFormat(DatePickerFormat(services_.Locale));
    platform::SetHint(dtpDate, QStringLiteral("Enter local date or click on button"));
    dtpDate->setAccessibleName(QStringLiteral("Local date"));

    dtpTime = new QTimeEdit(this);
    dtpTime->setObjectName(QStringLiteral("dtpTime"));
    dtpTime->setGeometry(160, 20, 109, 21);
    dtpTime->setLocale(services_.Locale);
    // The range ends at 23:59:59, the last second of the day.
    dtpTime->setTimeRange(QTime(0, 0), QTime(23, 59, 59));
    dtpTime->setDisplayFormat(TimePickerFormat(services_.Locale));
    platform::SetHint(dtpTime,
                      QStringLiteral("Enter local time of observation or use spin control"));
    dtpTime->setAccessibleName(QStringLiteral("Local time of observation"));

    for (const FixedCaption& fixed : kFixedCaptions) {
        MakeLabel(this, fixed.Name, fixed.Left, fixed.Top, QString::fromLatin1(fixed.Text));
    }

    bSettings = MakeButton(this, "bSettings", QRect(184, 227, 75, 25), QStringLiteral("&Settings"),
                           QStringLiteral("Set location and display settings"));
    bNow = MakeButton(this, "bNow", QRect(265, 227, 75, 25), QStringLiteral("&Now"),
                      QStringLiteral("Reset to current date and time"));
    // Above Now, right of the moonrise and moonset lines, whose longest texts
    // end well before it.
    bDetails = MakeButton(this, "bDetails", QRect(265, 196, 75, 25), QStringLiteral("&Details"),
                          QStringLiteral("Precise figures and the picture of the Moon (Ctrl+D)"));

    cbHints = new QCheckBox(QStringLiteral("Hints"), this);
    cbHints->setObjectName(QStringLiteral("cbHints"));
    cbHints->setGeometry(210, 260, 49, 17);
    cbHints->setChecked(false);
    cbHints->setAccessibleName(QStringLiteral("Hints"));
    // The style is parented to the window so that it is deleted with it; only the Hints box uses
    // it, and ApplyZoom's SetFactor reaches it through this pointer.
    zoomedStyle_ = new ZoomedStyle;
    zoomedStyle_->setParent(this);
    cbHints->setStyle(zoomedStyle_);
    platform::SetHint(cbHints, QStringLiteral("Display \"fly-over\" help"));

    bExit = MakeButton(this, "bExit", QRect(265, 258, 75, 25), QStringLiteral("E&xit"),
                       QStringLiteral("Close program"));
    bSettings->setAccessibleName(QStringLiteral("Settings"));
    bNow->setAccessibleName(QStringLiteral("Now"));
    bExit->setAccessibleName(QStringLiteral("Exit"));
    bDetails->setAccessibleName(QStringLiteral("Details"));

    // A plain widget placed below the controls; the panels and the status notice are its children.
    StatusBar = new QWidget(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setGeometry(0, 289, kClientWidth, kStatusBarHeight);
    // BuildLines needs StatusBar to exist, because the panels are created inside it.
    BuildLines();

    // The labels above the pickers name them.
    findChild<QLabel*>(QStringLiteral("lblDate"))->setBuddy(dtpDate);
    findChild<QLabel*>(QStringLiteral("lblLocalTime"))->setBuddy(dtpTime);

    // Every control is a tab stop, the Hints box included.
    QWidget::setTabOrder(dtpDate, dtpTime);
    QWidget::setTabOrder(dtpTime, cbHints);
    QWidget::setTabOrder(cbHints, bNow);
    QWidget::setTabOrder(bNow, bExit);
    QWidget::setTabOrder(bExit, bSettings);
    QWidget::setTabOrder(bSettings, bDetails);
    dtpDate->setFocus();

    // What the zoom scales: every control of the window and of the status bar.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        design_.Remember(control);
    }
    // The panels are children of StatusBar, not of the window, so the first loop does not reach
    // them.
    for (QWidget* panel : StatusBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        design_.Remember(panel);
    }

    clockWatch_ = new platform::ClockChangeWatch(this);
    clockWatch_->setObjectName(QStringLiteral("clockChangeWatch"));
}

void TMain::BuildLines() {
    // lines_ is indexed like kWindowLines; the Caption row leaves its slot unset, so only Label
    // and StatusPanel rows may be dereferenced.
    for (std::size_t i = 0; i < display::kWindowLines.size(); ++i) {
        const display::WindowLine& line = display::kWindowLines[i];
        switch (line.Widget) {
            case display::LineWidget::Caption:
                break;
            case display::LineWidget::Label:
                // The row's pointer to member reads the current text, so each label starts with
                // what texts_ holds for it.
                lines_[i] = MakeLabel(this, line.Name, line.Left, line.Top, texts_.*line.Text);
                break;
            case display::LineWidget::StatusPanel: {
                // The last panel takes what is left of the window's width.
                const int width = IsLastPanel(i) ? kClientWidth - line.Left : line.Width;
                lines_[i] = MakePanel(StatusBar, line.Name, line.Left, width, kPanelIndent,
                                      texts_.*line.Text);
                break;
            }
        }
    }
}

std::span<const TMain::Command> TMain::Commands() {
    // clang-format off
    static constexpr Command kCommands[] = {
        {"actDetails",     "&Details…",     "Ctrl+D",          &TMain::ShowDetails},
        {"actPlanner",     "&Planner…",     "Ctrl+P",          &TMain::ShowPlanner},
        {nullptr,          nullptr,         nullptr,           nullptr},
        {"actCopy",        "&Copy",         "Ctrl+C",          &TMain::CopyLines},
        {nullptr,          nullptr,         nullptr,           nullptr},
        {"actNightVision", "&Night vision", "Ctrl+N",          &TMain::ToggleNightVision, true},
        {nullptr,          nullptr,         nullptr,           nullptr},
        {"actZoomIn",      "Zoom &in",      "Ctrl++; Ctrl+=",  &TMain::ZoomIn},
        {"actZoomOut",     "Zoom &out",     "Ctrl+-",          &TMain::ZoomOut},
        {"actZoomReset",   "&Actual size",  "Ctrl+0",          &TMain::ZoomReset},
    };
    // clang-format on
    return kCommands;
}

void TMain::BuildCommands() {
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("WindowMenu"));
    for (const Command& command : Commands()) {
        // A null placeholder keeps commandActions_ in step with the rows of Commands().
        if (command.Name == nullptr) {
            contextMenu_->addSeparator();
            commandActions_.push_back(nullptr);
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(command.Text), this);
        action->setObjectName(QString::fromLatin1(command.Name));
        action->setCheckable(command.Checkable);
        // The keys are the window's own (its key preview runs them); here they
        // are only shown in the menu and work while it is open.
        action->setShortcuts(KeysOf(command.Keys));
        // WidgetShortcut confines the action's keys to the menu; outside it RunCommandKey runs
        // them, so no key fires twice.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The lambda captures the row's member pointer, so each action calls its own row's method.
        connect(action, &QAction::triggered, this, [this, run = command.Run] { (this->*run)(); });
        contextMenu_->addAction(action);
        commandActions_.push_back(action);
    }
}

bool TMain::RunCommandKey(const QKeyEvent& key) {
    // Rows are tried in table order and the first match runs; the keys are parsed again on every
    // press.
    for (const Command& command : Commands()) {
        if (command.Name == nullptr) {
            continue;
        }
        for (const QKeySequence& keys : KeysOf(command.Keys)) {
            if (IsKeyOf(key, keys)) {
                (this->*command.Run)();
                return true;
            }
        }
    }
    return false;
}

void TMain::UpdateCommandStates() {
    for (QAction* action : commandActions_) {
        // Only the night vision row is checkable in the table, so only its action follows the view
        // preferences.
        if (action != nullptr && action->objectName() == QLatin1String("actNightVision")) {
            action->setChecked(view_.NightVision);
        }
    }
}

void TMain::CopyLines() {
    QGuiApplication::clipboard()->setText(display::NamedLinesText(texts_));
}

void TMain::ToggleNightVision() {
    view_.NightVision = !view_.NightVision;
    platform::NightVision::Instance().SetEnabled(view_.NightVision);
    UpdateCommandStates();
    // Saved on every toggle, so the constructor's LoadView finds it on the next start.
    SaveView();
}

void TMain::ZoomIn() {
    SetZoom(view_.ZoomPercent + platform::kZoomStepPercent);
}

void TMain::ZoomOut() {
    SetZoom(view_.ZoomPercent - platform::kZoomStepPercent);
}

void TMain::ZoomReset() {
    SetZoom(platform::kMinZoomPercent);
}

void TMain::SetZoom(int percent) {
    // Clamping comes first: a step past a limit gives the present zoom, which returns without any
    // work or saving.
    const int zoom = platform::ClampedZoom(percent);
    if (zoom == view_.ZoomPercent) {
        return;
    }
    view_.ZoomPercent = zoom;
    ApplyZoom();
    // Placing again at the current position keeps the resized frame within the available screen
    // area.
    PlaceOnScreen(pos());
    SaveView();
}

void TMain::ApplyZoom() {
    // Example: 125 percent gives a factor of 1.25.
    const double factor = view_.ZoomPercent / 100.0;
    setFixedSize(Scaled(kClientWidth, factor), Scaled(kClientHeight, factor));
    design_.Apply(factor);
    zoomedStyle_->SetFactor(factor);
    for (std::size_t i = 0; i < display::kWindowLines.size(); ++i) {
        if (display::kWindowLines[i].Widget == display::LineWidget::StatusPanel) {
            lines_[i]->setIndent(Scaled(kPanelIndent, factor));
        }
    }
    // The change of font fits every line to its new room (changeEvent).
    QFont scaled = font();
    scaled.setPixelSize(Scaled(kFontPixels, factor));
    setFont(scaled);
    // RefitLines passes texts_ through ShowTexts again, so each line is elided to its room at the
    // new size.
    RefitLines();
    // The notice exists only after the first ShowStatusNotice.
    if (statusNotice_ != nullptr) {
        FitStatusNotice();
    }
    if (details_ != nullptr) {
        details_->SetZoom(factor);
    }
    if (planner_ != nullptr) {
        planner_->SetZoom(factor);
    }
}

void TMain::RefitLines() {
    ShowTexts(texts_);
    FitFixedCaptions();
}

void TMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font (the zoom's, or one the system gives) changes what fits.
    if (event->type() == QEvent::FontChange && lines_.back() != nullptr) {
        RefitLines();
    }
}

void TMain::PlaceOnScreen(QPoint wanted) {
    // The screen under the wanted point is used, or failing that the primary one; with no screen
    // at all the point is taken as it is.
    QScreen* screen = QGuiApplication::screenAt(wanted);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        move(wanted);
        return;
    }
    // frameGeometry includes the title bar and border, so the whole frame is fitted into the
    // available area.
    move(OpeningPosition(wanted, frameGeometry().size(), screen->availableGeometry()));
}

void TMain::LoadView() {
    // A key that cannot be opened or read gives the default view without a message; SaveView, by
    // contrast, reports its error.
    try {
        const platform::RegistryKey key(services_.RegistryPath);
        view_ = platform::LoadViewPreferences(key);
    } catch (const std::exception&) {
        view_ = platform::ViewPreferences();
    }
    // The menu's check marks follow the loaded view.
    UpdateCommandStates();
}

void TMain::SaveView() {
    try {
        platform::RegistryKey key(services_.RegistryPath);
        platform::SaveViewPreferences(key, view_);
    } catch (const std::exception& error) {
        platform::Application::ShowException(error);
    }
}

void TMain::FitLabel(QLabel* label, const QString& text) {
    // The gap scales with the zoom: 4 pixels at 100%, 6 at 150%.
    const int gap = Scaled(kGapToNeighbour, view_.ZoomPercent / 100.0);
    // The row height is the font's line height, so a neighbour counts when its box overlaps that
    // band.
    const int room = RoomRightOf(label, label->fontMetrics().height(), gap);
    const QMargins margins = label->contentsMargins();
    // The margins are taken off so that the elided text fits inside the contents; adjustSize then
    // sizes the label to what is shown.
    platform::ShowElided(label, text, room - margins.left() - margins.right());
    label->adjustSize();
}

void TMain::FitPanel(QLabel* panel, const QString& text) {
    // Panels keep their fixed width; only the text is elided to it, less the indent.
    platform::ShowElided(panel, text, panel->contentsRect().width() - panel->indent());
}

void TMain::FitFixedCaptions() {
    for (const FixedCaption& fixed : kFixedCaptions) {
        // The fixed captions are fitted too, since at a large zoom they may reach the lines to
        // their right.
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(fixed.Name))) {
            FitLabel(label, QString::fromLatin1(fixed.Text));
        }
    }
}

void TMain::ConnectHandlers() {
    connect(dtpDate, &QDateEdit::dateChanged, this, &TMain::dtpDateChange);
    connect(dtpTime, &QTimeEdit::timeChanged, this, &TMain::dtpTimeChange);
    connect(bNow, &QPushButton::clicked, this, &TMain::bNowClick);
    connect(bSettings, &QPushButton::clicked, this, &TMain::bSettingsClick);
    connect(bDetails, &QPushButton::clicked, this, &TMain::bDetailsClick);
    connect(bExit, &QPushButton::clicked, this, &TMain::bExitClick);
    connect(cbHints, &QCheckBox::clicked, this, &TMain::cbHintsClick);
    connect(clockWatch_, &platform::ClockChangeWatch::ClockChanged, this, &TMain::ClockChanged);
}

void TMain::ShowTexts(const display::WindowTexts& texts) {
    // texts_ keeps the full texts while the widgets may show them elided, so CopyLines and the
    // refits use texts_, not the widgets.
    texts_ = texts;
    for (std::size_t i = 0; i < display::kWindowLines.size(); ++i) {
        const display::WindowLine& line = display::kWindowLines[i];
        const QString& text = texts.*line.Text;
        switch (line.Widget) {
            case display::LineWidget::Caption:
                setWindowTitle(text);
                break;
            case display::LineWidget::Label:
                FitLabel(lines_[i], text);
                break;
            case display::LineWidget::StatusPanel:
                FitPanel(lines_[i], text);
                break;
        }
    }
}

void TMain::Recalculate() {
    // Starting from the present texts means that a line no routine writes keeps its previous text.
    display::WindowTexts next = texts_;
    const display::DisplayContext context{zone_, UserFormatSettings, DatePicture,
                                          DisplayPreferences};
    display::CycleInstant instant;
    // next is shown even when an error comes back; instant_ and the details window change only on
    // success.
    const std::optional<QString> error = display::RecalculateTexts(
        platform::ToDateTime(dtpDate->date()), platform::ToDateTime(dtpTime->time()), context, next,
        instant, ephemeris_);
    ShowTexts(next);
    if (!error) {
        instant_ = instant;
        UpdateDetails();
    }
    if (error) {
        // The box is modal and opened after ShowTexts, so the window behind it already shows the
        // new lines.
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), *error,
                        QMessageBox::Ok, this);
        box.exec();
    }
    // Emitted after every recalculation, failed or not; the planner follows it to show the current
    // place.
    emit Recalculated();
}

void TMain::SetPickerDate(const QDate& date) {
    // CheckPickerDate may throw EDateRangeError before the picker changes, so a rejected date
    // leaves the picker as it was.
    CheckPickerDate(date, services_.Locale, UserFormatSettings.ShortDateFormat);
    // Signals are blocked so that setting the picker does not run Recalculate through
    // dtpDateChange; callers recalculate once afterwards.
    const QSignalBlocker quiet(dtpDate);
    dtpDate->setDate(date);
}

void TMain::SetPickerTime(const QTime& time) {
    const QSignalBlocker quiet(dtpTime);
    dtpTime->setTime(time);
}

bool TMain::ShowPickedMoment(const QDate& date, const QTime& time) {
    try {
        // The date goes first: when it is rejected, the time is not set and nothing is
        // recalculated.
        SetPickerDate(date);
    } catch (const EDateRangeError& error) {
        platform::Application::ShowException(error);
        return false;
    }
    SetPickerTime(time);
    Recalculate();
    return true;
}

void TMain::FormCreate() {
    // A registry error, or a present date outside the pickers' range, goes to
    // the default error box and skips the remaining steps: the window then
    // shows its design captions.
    try {
        {
            const platform::RegistryKey key(services_.RegistryPath);
            // The display preferences are read before the locale formats and the first
            // recalculation use them.
            platform::LoadDisplayPreferences(key, DisplayPreferences);
        }
        display::WindowTexts texts = texts_;
        display::SetUpLocaleFormats(services_.Locale, UserFormatSettings, DatePicture, texts);
        ShowTexts(texts);
        const QDateTime now = LocalNow();
        SetPickerDate(now.date());
        SetPickerTime(now.time());
        // Hints start off, matching the unchecked Hints box.
        platform::HintSwitch::Instance().SetEnabled(false);
        Recalculate();
    } catch (const std::exception& error) {
        platform::Application::ShowException(error);
    }
    // The zone notice is shown even when a step above failed.
    if (!services_.ZoneNotice.isEmpty()) {
        ShowStatusNotice(services_.ZoneNotice);
    }
}

QDateTime TMain::LocalNow() const {
    // The system clock's UTC moment goes through the window's zone; the local fields are put in a
    // UTC-tagged QDateTime, so date() and time() give the picker values with no further shift.
    const QDateTime universal = services_.Now().toUTC();
    const datetime::TDateTime local =
        zone_.UniversalToLocal(platform::ToDateTime(universal.date(), universal.time()));
    return QDateTime(platform::DateOf(local), platform::TimeOf(local), QTimeZone::utc());
}

void TMain::ShowStatusNotice(const QString& message) {
    // The notice is made once and reused; it filters its own events so that a click on it hides
    // it.
    if (statusNotice_ == nullptr) {
        statusNotice_ = new QLabel(StatusBar);
        statusNotice_->setObjectName(QStringLiteral("statusNotice"));
        statusNotice_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusNotice_->setIndent(2);
        statusNotice_->setAutoFillBackground(true);
        statusNotice_->installEventFilter(this);
    }
    statusNotice_->setToolTip(message);
    FitStatusNotice();
    statusNotice_->raise();
    statusNotice_->show();
    // The timer is bound to the notice, so it is dropped if the notice is destroyed first.
    QTimer::singleShot(kStatusNoticeMs, statusNotice_, &QLabel::hide);
}

void TMain::FitStatusNotice() {
    // Over the whole status bar at the present zoom; the whole message stays
    // in the tool tip.
    statusNotice_->setGeometry(StatusBar->rect());
    // The indent is taken on both sides of the text.
    const int room = statusNotice_->contentsRect().width() - 2 * statusNotice_->indent();
    statusNotice_->setText(
        statusNotice_->fontMetrics().elidedText(statusNotice_->toolTip(), Qt::ElideMiddle, room));
}

void TMain::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the window's free area: not a label, button or panel.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        FormDblClick();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TMain::contextMenuEvent(QContextMenuEvent* event) {
    // Reaches the window from its free area and from the lines and buttons,
    // which have no menu of their own.
    contextMenu_->exec(event->globalPos());
    event->accept();
}

void TMain::FormDblClick() {
    TAboutBox about(this);
    about.exec();
}

bool TMain::IsFirstKeyReceiver(const QObject* watched) const {
    if (!watched->isWidgetType()) {
        return false;
    }
    const QWidget* window = static_cast<const QWidget*>(watched)->window();
    // A drop-down of a control (the date picker's calendar) belongs to this
    // window; a dialog opened from it does not.
    const QWidget* owner = window;
    // Climbs from a pop-up to the window that owns it, stopping at this window, at a window that
    // is not a pop-up, or at one without a parent.
    while (owner != this && owner->windowType() == Qt::Popup && owner->parentWidget() != nullptr) {
        owner = owner->parentWidget()->window();
    }
    // Only the widget that first gets the key counts, so a key passed on to parent widgets is
    // handled once.
    return owner == this && watched == KeyTarget(window);
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
    // A click anywhere on the notice hides it at once and is used up.
    if (watched == statusNotice_ && event->type() == QEvent::MouseButtonPress) {
        statusNotice_->hide();
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsFirstKeyReceiver(watched)) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // F1 is handled before the command keys and does not use up the key.
        FormKeyDown(key);
        if (RunCommandKey(key)) {
            return true;
        }
        // Only the date picker's Page Up and Page Down are taken over; elsewhere they pass on.
        if (watched == dtpDate && dtpDateKeyDown(key)) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMain::FormKeyDown(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F1 || key.key() == Qt::Key_Help) {
        platform::ShowHelpContents(this);
    }
}

bool TMain::dtpDateKeyDown(const QKeyEvent& key) {
    // The picker would step its current field by itself on these keys; the
    // window steps the whole date by a month instead, so the key is used up.
    switch (key.key()) {
        case Qt::Key_PageUp:
            // Page Up goes back one month, for example 15 March to 15 February.
            StepMonth(-1);
            return true;
        case Qt::Key_PageDown:
            StepMonth(1);
            return true;
        default:
            return false;
    }
}

void TMain::StepMonth(int months) {
    // addMonths keeps the day of the month, or takes the target month's last
    // day when it is shorter (31 January -> 28 or 29 February).
    try {
        // A date outside the pickers' range leaves the picker as it was and skips the
        // recalculation.
        SetPickerDate(dtpDate->date().addMonths(months));
    } catch (const EDateRangeError& error) {
        platform::Application::ShowException(error);
        return;
    }
    Recalculate();
}

void TMain::dtpDateChange() {
    Recalculate();
    // Focus returns to the picker after the recalculation, which may have opened an error box.
    dtpDate->setFocus();
}

void TMain::dtpTimeChange() {
    Recalculate();
    dtpTime->setFocus();
}

void TMain::bNowClick() {
    const QDateTime now = LocalNow();
    // Focus moves to the date picker only when the moment was accepted.
    if (ShowPickedMoment(now.date(), now.time())) {
        dtpDate->setFocus();
    }
}

void TMain::bSettingsClick() {
    {
        // The dialog is destroyed at the closing brace, before Recalculate; the window
        // recalculates whether or not anything was changed.
        TUserPrefs settings(DisplayPreferences, UserFormatSettings, services_.RegistryPath, this);
        settings.exec();
    }
    Recalculate();
}

void TMain::bDetailsClick() {
    ShowDetails();
}

void TMain::ShowDetails() {
    if (details_ == nullptr) {
        // Made on first use and kept; later calls only show it and bring it forward.
        details_ = new TDetails(this);
        details_->SetZoom(view_.ZoomPercent / 100.0);
        // A place change asked for in the details window opens the same settings dialog.
        connect(details_, &TDetails::ChangePlaceRequested, this, &TMain::bSettingsClick);
    }
    // Up to date before it shows, so that it opens with room for its figures.
    if (!details_->isVisible()) {
        ShowInstantInDetails();
    }
    details_->show();
    details_->raise();
    details_->activateWindow();
}

void TMain::UpdateDetails() {
    // A hidden window is brought up to date when it is shown again.
    if (details_ != nullptr && details_->isVisible()) {
        ShowInstantInDetails();
    }
}

void TMain::ShowInstantInDetails() {
    // instant_ stays empty until a recalculation succeeds, so before that the details window is
    // left as it is.
    if (!instant_) {
        return;
    }
    const display::DisplayContext context{zone_, UserFormatSettings, DatePicture,
                                          DisplayPreferences};
    details_->ShowInstant(*instant_, context);
}

void TMain::ShowPlanner() {
    if (planner_ == nullptr) {
        PlannerSurroundings surroundings;
        surroundings.Zone = services_.Zone;
        surroundings.Locale = services_.Locale;
        // The place is read on each call, so the planner sees settings changed later.
        surroundings.Place = [this] {
            return plan::ObserverPlace{DisplayPreferences.Longitude, DisplayPreferences.Latitude};
        };
        surroundings.Now = services_.Now;
        planner_ = new TPlanner(std::move(surroundings), this);
        planner_->SetZoom(view_.ZoomPercent / 100.0);
        connect(planner_, &TPlanner::InstantChosen, this, &TMain::ShowInstant);
        connect(planner_, &TPlanner::ChangePlaceRequested, this, &TMain::bSettingsClick);
        // Every recalculation tells the planner to show the place again.
        connect(this, &TMain::Recalculated, planner_, &TPlanner::ShowPlace);
    }
    planner_->show();
    planner_->raise();
    planner_->activateWindow();
}

void TMain::ShowInstant(const QDateTime& instant) {
    // The chosen instant is taken into the services' zone, so the pickers, which hold local time,
    // get its local date and time.
    const QDateTime local = instant.toTimeZone(services_.Zone);
    ShowPickedMoment(local.date(), local.time());
}

void TMain::bExitClick() {
    close();
}

void TMain::cbHintsClick() {
    // The box only switches hints; FormCreate turns them off at start.
    platform::HintSwitch::Instance().SetEnabled(cbHints->isChecked());
}

void TMain::ClockChanged() {
    // A clock change recomputes the lines for the moment the pickers hold; the pickers themselves
    // are not reset to now.
    Recalculate();
}
