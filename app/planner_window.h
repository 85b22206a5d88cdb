// The Planner window: when a named feature of the Moon stands at sunrise or
// sunset lighting while the Moon is high enough in a dark enough sky at the
// observer's place, and what stands on the terminator tonight. The searches
// are the planner's (planner/, app/plan/); this window only asks and shows.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/plan/plan_formats.h"
#include "app/plan/plan_query.h"
#include "app/plan/plan_results.h"
#include "planner/lunar_feature.h"

class MoonPictureView;
class PlannerSearch;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QSpacerItem;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableWidget;
class QTimer;

// What the Planner takes from the main window.
struct PlannerSurroundings {
    QTimeZone Zone = QTimeZone::utc();  // the local times of the dates and the results
    QLocale Locale;
    // The observer's place as stored now; read at each search.
    std::function<plan::ObserverPlace()> Place = [] { return plan::ObserverPlace(); };
    // The present moment.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTimeUtc(); };
};

class TPlanner : public QWidget {
    Q_OBJECT
  public:
    // The two lists the window shows.
    enum class List { Windows, Tonight };

    explicit TPlanner(PlannerSurroundings surroundings, QWidget* parent = nullptr);
    ~TPlanner() override;

    // Shows the stored place again if the settings changed it.
    void ShowPlace();

    // Runs the search of the feature's windows. One that takes longer than
    // half a second shows its progress and a Cancel button.
    void Search();
    void CancelSearch();
    bool Searching() const;

    // Lists what stands on the terminator on the night chosen.
    void ListTonight();

    // Writes a list in a format to a file, at once and whole; a failure is
    // said in a message box and leaves any file there as it was.
    bool Export(List list, plan::PlanFormat format, const QString& path);
    // Puts a list on the clipboard as the aligned text table.
    void Copy(List list);

    // The main window's zoom (1 to 3): the fonts and the picture grow by it,
    // and the window takes the room they then need, within the screen.
    void SetZoom(double factor);

  signals:
    // A result was double-clicked (or Enter pressed on it, or "Show in the
    // main window" clicked): the instant it stands for, in the zone's local
    // time.
    void InstantChosen(const QDateTime& instant);
    // The "Change…" button beside the place.
    void ChangePlaceRequested();
    // A search ended, with a result or cancelled.
    void SearchFinished();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildConditions();
    QWidget* BuildWindowsTab();
    QWidget* BuildTonightTab();
    QWidget* BuildPicture();
    QWidget* BuildListButtons(List list);
    // The picture's side and its column at the zoom.
    void SizePicture();
    // The designed size at the zoom, at most nine tenths of the screen.
    void FitToScreen();

    // The feature box: the names offered while typing, and the line under
    // the box that says what the name is, or which names are close.
    void OfferCompletions(const QString& typed);
    void DescribeFeature();
    const planner::LunarFeature* ChosenFeature() const;

    std::optional<plan::PlanQuery> QueryOfInputs(QString& problem) const;
    plan::TonightQuery TonightQueryOfInputs() const;
    plan::ObserverPlace CurrentPlace() const;
    bool PlaceUsable(QString& problem) const;

    void SearchStarted();
    void SearchProgressed(double fraction);
    void SearchEnded(const planner::TerminatorSearchResult& result);
    void ShowProgressWhileRunning();

    // The Tonight tab's list is drawn up again when it shows after the
    // conditions or the place changed.
    void TonightInputsChanged();
    void TabChanged();

    void FillTable(QTableWidget* table, List list);
    void ChooseResult(const QModelIndex& index);
    void ShowSelectedPicture();
    // The instant and feature of a list's selected row, if a row is selected.
    std::optional<std::pair<double, const planner::LunarFeature*>> Selected(List list) const;

    void ExportClicked(List list, plan::PlanFormat format);
    QByteArray Written(List list, plan::PlanFormat format) const;
    bool HasResult(List list) const;
    void UpdateListButtons();

    PlannerSurroundings surroundings_;
    std::optional<plan::ObserverPlace> shownPlace_;
    PlannerSearch* search_ = nullptr;

    // What the shown results were sought with.
    std::optional<plan::PlanQuery> windowsQuery_;
    const planner::LunarFeature* windowsFeature_ = nullptr;
    std::optional<plan::WindowsResult> windows_;
    std::optional<plan::TonightResult> tonight_;
    bool tonightStale_ = true;

    QLabel* placeText_ = nullptr;
    QPushButton* changePlace_ = nullptr;
    QDoubleSpinBox* sunHeightMin_ = nullptr;
    QDoubleSpinBox* sunHeightMax_ = nullptr;
    QDoubleSpinBox* moonAltitude_ = nullptr;
    QComboBox* sky_ = nullptr;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* feature_ = nullptr;
    QStandardItemModel* completions_ = nullptr;
    QLabel* featureNote_ = nullptr;
    QComboBox* lighting_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* progressDelay_ = nullptr;
    QLabel* windowsStatus_ = nullptr;
    QTableWidget* windowsTable_ = nullptr;

    QDateEdit* night_ = nullptr;
    QDoubleSpinBox* minDiameter_ = nullptr;
    QPushButton* listButton_ = nullptr;
    QLabel* tonightStatus_ = nullptr;
    QTableWidget* tonightTable_ = nullptr;

    double zoom_ = 1.0;
    QWidget* pictureColumn_ = nullptr;
    QSpacerItem* pictureSpacer_ = nullptr;
    MoonPictureView* picture_ = nullptr;
    QLabel* pictureCaption_ = nullptr;
    QComboBox* orientation_ = nullptr;
};
