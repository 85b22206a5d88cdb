// The main window: two pickers for the local date and time of observation,
// the lines of the Moon's figures, and the handlers that recalculate them.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "app/design_geometry.h"
#include "app/display/caching_moon_ephemeris.h"
#include "app/display/cycle_instant.h"
#include "app/display/window_lines.h"
#include "app/display/window_texts.h"
#include "app/main_services.h"
#include "platform/display_preferences.h"
#include "platform/local_time_zone.h"
#include "platform/user_format_settings.h"
#include "platform/view_preferences.h"

class QAction;
class QCheckBox;
class QDate;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTime;
class QTimeEdit;
class TDetails;
class TPlanner;
class ZoomedStyle;

namespace platform {
class ClockChangeWatch;
}

class TMain : public QWidget {
    Q_OBJECT
  public:
    // Client size. The width is 18 pixels more than the original 348 so that
    // the longest zone name ("Australian Central Western Standard Time") fits
    // after x = 160 in an 11-pixel sans font.
    static constexpr int kClientWidth = 366;
    static constexpr int kClientHeight = 306;
    // Where the window opens when the whole of it fits on the screen there.
    static constexpr QPoint kDesignedPosition{461, 163};

    // Builds the controls and runs FormCreate.
    explicit TMain(MainServices services = MainServices(), QWidget* parent = nullptr);
    ~TMain() override;

    // Turns the picked local date and time into Universal Time and rewrites
    // every line. A failed time-zone conversion is shown in a message box and
    // the lines keep what they showed.
    void Recalculate();

    // Copies the texts into the labels, status panels and caption, line by
    // line of display::kWindowLines.
    void ShowTexts(const display::WindowTexts& texts);

    const display::WindowTexts& Texts() const { return texts_; }
    const platform::DisplayPreferences& Preferences() const { return DisplayPreferences; }
    const platform::UserFormatSettings& FormatSettings() const { return UserFormatSettings; }
    const QString& Picture() const { return DatePicture; }
    const platform::LocalTimeZone& Zone() const { return zone_; }
    // The instant of the last cycle that gave the lines, if one has.
    const std::optional<display::CycleInstant>& Instant() const { return instant_; }
    // The Details window, once it was opened.
    TDetails* Details() const { return details_; }

    // Opens the Details window (or brings it to the front) on the instant of
    // the lines.
    void ShowDetails();
    const platform::ViewPreferences& View() const { return view_; }

    // The window's commands, reached by their keys and listed in the
    // right-click menu of the window's free area.
    void CopyLines();
    void ToggleNightVision();
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();

    // Opens the Planner window, or brings it to the front.
    void ShowPlanner();
    TPlanner* Planner() const { return planner_; }

    // Sets the pickers to a local instant of the window's zone and
    // recalculates. A date outside the pickers' range is shown in the
    // default error box and changes nothing.
    void ShowInstant(const QDateTime& instant);

  signals:
    // Emitted at the end of every Recalculate, whether or not it succeeded.
    void Recalculated();

  protected:
    // Key preview: sees every key for this window before the focused control.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    static constexpr int kStatusBarHeight = 17;
    static constexpr int kFontPixels = 11;
    static constexpr int kPanelIndent = 2;

    // One command of the window: its action's object name, its menu text
    // (UTF-8), its keys (portable text, "; " between several) and what it
    // runs. The right-click menu lists them in this order; a row without a
    // name is a separator there. New commands (another window to open, say)
    // are new rows of Commands().
    struct Command {
        const char* Name;
        const char* Text;
        const char* Keys;
        void (TMain::*Run)();
        bool Checkable = false;
    };
    static std::span<const Command> Commands();

    void BuildControls();
    // The labels and status panels of display::kWindowLines.
    void BuildLines();
    void BuildCommands();
    void ConnectHandlers();
    // Runs the command whose key this is; false when it is none of theirs.
    bool RunCommandKey(const QKeyEvent& key);
    void UpdateCommandStates();

    // A text in its label or panel, shortened with "…" when it does not fit
    // (the whole text then in the tool tip).
    void FitLabel(QLabel* label, const QString& text);
    void FitPanel(QLabel* panel, const QString& text);
    void FitFixedCaptions();
    void RefitLines();

    // Night vision and zoom as they were kept, applied before the first
    // cycle; a key that cannot be read leaves the defaults, since the start
    // reports that on reading the stored preferences.
    void LoadView();
    void SaveView();
    void SetZoom(int percent);
    void ApplyZoom();
    // Opens at the designed place, or centred when part of the window would
    // lie off the screen there.
    void PlaceOnScreen(QPoint wanted);
    bool IsFirstKeyReceiver(const QObject* watched) const;
    // Set a picker without running the change handlers. The date throws
    // EDateRangeError outside the pickers' range and leaves the picker as it was.
    void SetPickerDate(const QDate& date);
    void SetPickerTime(const QTime& time);
    // Both pickers to a local date and time, then a recalculation. A date
    // outside the pickers' range is shown in the default error box, changes
    // nothing and gives false.
    bool ShowPickedMoment(const QDate& date, const QTime& time);
    void StepMonth(int months);
    // The present instant of services_.Now on the local clock of zone_.
    QDateTime LocalNow() const;
    // A message over the status bar for a while, its panels untouched; a
    // click takes it away.
    void ShowStatusNotice(const QString& message);
    void FitStatusNotice();

    void FormCreate();
    void FormDblClick();
    void FormKeyDown(const QKeyEvent& key);
    bool dtpDateKeyDown(const QKeyEvent& key);  // true: the key is used up
    void dtpDateChange();
    void dtpTimeChange();
    void bNowClick();
    void bSettingsClick();
    void bDetailsClick();
    // Hands the instant of the lines to the Details window while it is shown.
    void UpdateDetails();
    void ShowInstantInDetails();
    void bExitClick();
    void cbHintsClick();
    void ClockChanged();

    MainServices services_;
    platform::LocalTimeZone zone_;
    display::WindowTexts texts_;
    std::optional<display::CycleInstant> instant_;
    // The engine's answers of the last cycle: a new time on the same day or
    // in the same month asks only for what changed.
    display::CachingMoonEphemeris ephemeris_;

    // Live from the creation of the window to the end of the program; the
    // settings dialog edits DisplayPreferences in place.
    platform::DisplayPreferences DisplayPreferences;
    platform::UserFormatSettings UserFormatSettings;
    QString DatePicture;

    QDateEdit* dtpDate = nullptr;
    QTimeEdit* dtpTime = nullptr;
    QPushButton* bSettings = nullptr;
    QPushButton* bNow = nullptr;
    QPushButton* bDetails = nullptr;
    QCheckBox* cbHints = nullptr;
    QPushButton* bExit = nullptr;
    QWidget* StatusBar = nullptr;
    QMenu* contextMenu_ = nullptr;
    std::vector<QAction*> commandActions_;  // one per row of Commands(), null for a separator
    platform::ViewPreferences view_;
    DesignGeometry design_;
    ZoomedStyle* zoomedStyle_ = nullptr;  // the Hints box's, scaled with the zoom
    QLabel* statusNotice_ = nullptr;
    // The label or status panel of each row of display::kWindowLines, named
    // as the row; none for the caption, which is the window's title.
    std::array<QLabel*, display::kWindowLines.size()> lines_{};
    platform::ClockChangeWatch* clockWatch_ = nullptr;
    TDetails* details_ = nullptr;
    TPlanner* planner_ = nullptr;  // created when first opened
};
