/*
 * The Planner window gathers the place and lighting conditions, then runs one of two searches: a
 * terminator search for one named feature on a PlannerSearch thread, or tonight's list computed
 * directly on the GUI thread. Each finished search is stored as an optional result (windows_ or
 * tonight_) and rendered by FillTable into its table. Selecting a row redraws the Moon picture at
 * the middle of that row's time, and choosing a row emits InstantChosen for the main window.
 * Search keeps the query and feature it ran with in windowsQuery_ and windowsFeature_, so later
 * edits to the inputs never change how a delivered result is read. tonightStale_ records that the
 * Tonight inputs changed since the last listing.
 */
#include "app/planner_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/details/picture_view.h"
#include "app/moon_picture_view.h"
#include "app/plan/plan_table.h"
#include "app/planner_picture.h"
#include "app/planner_search.h"
#include "app/zoomed_font.h"
#include "planner/lunar_features_text.h"
#include "planner/tonight.h"
#include "platform/help_viewer.h"

namespace {

// A search that takes longer than this shows its progress and Cancel.
constexpr int kProgressDelayMs = 500;
// How many names the feature box offers while typing.
constexpr std::size_t kOfferedNames = 12;
// The role of a completion's feature name; the popup shows the name with
// what the feature is.
constexpr int kNameRole = Qt::UserRole + 1;
// The dates a search may cover, as the rest of the program takes them.
const QDate kFirstDate(1600, 1, 1);
// The date boxes' ranges use kFirstDate and kLastDate, and so do the defaults in BuildWindowsTab,
// which are clamped to them; a clock outside this span still gives a date the boxes accept.
const QDate kLastDate(3999, 12, 31);
// The rows of the results start the picture at the first one.
constexpr int kFirstRow = 0;
// The window's size at 100%: room for the table's columns beside the picture.
constexpr int kDesignedWidth = 1140;
// FitToScreen scales both sizes by the zoom. At zoom 1.25 the window asks for 1425 x 850 before
// the screen bound is applied.
constexpr int kDesignedHeight = 680;

// The sky combo stores each choice's class as int item data, and readers cast currentData back to
// SkyClass. The order of kSkyChoices only sets the order shown.
struct SkyChoice {
    ephemeris::SkyClass Sky;
    const char* Caption;
};

// clang-format off
constexpr std::array<SkyChoice, 5> kSkyChoices = {{
    {ephemeris::SkyClass::Day,                  "any sky (day)"},
    {ephemeris::SkyClass::CivilTwilight,        "civil twilight (Sun at -0.8° or lower)"},
    {ephemeris::SkyClass::NauticalTwilight,     "nautical twilight (Sun at -6° or lower)"},
    {ephemeris::SkyClass::AstronomicalTwilight, "astronomical twilight (Sun at -12° or lower)"},
    {ephemeris::SkyClass::Night,                "night (Sun at -18° or lower)"},
}};
// clang-format on

QDoubleSpinBox* DegreeBox(QWidget* parent, const char* name, double minimum, double maximum,
                          double value, const QString& accessibleName) {
    // The range and decimals are set before the value because QDoubleSpinBox clamps and rounds to
    // its current settings; its default range starts at 0, so a value of -6 set first would become
    // 0.
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral("°"));
    box->setValue(value);
    box->setAccessibleName(accessibleName);
    return box;
}

QDateEdit* DateBox(QWidget* parent, const char* name, const QDate& date,
                   const QString& accessibleName) {
    // The range is set before the date so the date is checked against the program's span; with the
    // box's default range, an early date would be clamped.
    auto* box = new QDateEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setDateRange(kFirstDate, kLastDate);
    box->setCalendarPopup(true);
    box->setDate(date);
    box->setAccessibleName(accessibleName);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // No button becomes the window's default. Enter is left to the feature box's returnPressed and
    // to the tables' event filter.
    button->setAutoDefault(false);
    return button;
}

// The text is selectable so status and problem messages can be copied.
QLabel* NoteLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget* ResultTable(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    // Rows are read-only and selected whole, one at a time. Selected reads only the first selected
    // row, and itemSelectionChanged drives the picture.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Columns size to their text, so FillTable never sets column widths itself.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(false);
    return table;
}

// Lowercased, this gives the prefix of the list buttons' object names ("windows…" or "tonight…").
// BuildListButtons names the buttons with it and UpdateListButtons finds them by it, so the two
// must agree.
const char* ListName(TPlanner::List list) {
    return list == TPlanner::List::Windows ? "Windows" : "Tonight";
}

// A name for a file that a search's result is exported to.
QString FileNameFor(const QString& subject, plan::PlanFormat format) {
    // Every character that is not a letter, digit or hyphen becomes a hyphen, and runs are not
    // collapsed. "Copernicus sunrise" becomes "Copernicus-sunrise" and "a, b" becomes "a--b";
    // letters such as ü count as letters and stay.
    QString name = subject;
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) {
            c = QLatin1Char('-');
        }
    }
    // Every format other than Csv gets ".ics". Only the export buttons reach this function, with
    // Csv or ICalendar.
    return name +
           (format == plan::PlanFormat::Csv ? QStringLiteral(".csv") : QStringLiteral(".ics"));
}

}  // namespace

// The build order matters. BuildPicture sizes its spacer from tabs_->tabBar(), so it must follow
// the creation of tabs_. ShowPlace, DescribeFeature and UpdateListButtons use searchButton_ and
// the list buttons, so they run after every Build step.
TPlanner::TPlanner(PlannerSurroundings surroundings, QWidget* parent)
    : QWidget(parent, Qt::Window), surroundings_(std::move(surroundings)) {
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(QStringLiteral("Planner"));

    // The search is parented to the window, so it is destroyed with it. Its destructor cancels a
    // running search and waits for its thread.
    search_ = new PlannerSearch(this);
    connect(search_, &PlannerSearch::Progress, this, &TPlanner::SearchProgressed);
    connect(search_, &PlannerSearch::Finished, this, &TPlanner::SearchEnded);
    // The timer is single-shot, 500 ms. A search that ends sooner never shows the bar or Cancel,
    // because SearchEnded stops the timer.
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);
    connect(progressDelay_, &QTimer::timeout, this, &TPlanner::ShowProgressWhileRunning);

    auto* root = new QVBoxLayout(this);
    root->addWidget(BuildConditions());
    auto* body = new QHBoxLayout;
    // Tab 0 is the windows search and tab 1 is Tonight. TonightInputsChanged, TabChanged and
    // ShowSelectedPicture test currentIndex against these numbers.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(BuildWindowsTab(), QStringLiteral("&Terminator windows"));
    tabs_->addTab(BuildTonightTab(), QStringLiteral("T&onight"));
    connect(tabs_, &QTabWidget::currentChanged, this, &TPlanner::TabChanged);
    // The tabs take the spare width; the picture column has a fixed width set by SizePicture.
    body->addWidget(tabs_, 1);
    body->addWidget(BuildPicture());
    root->addLayout(body, 1);

    ShowPlace();
    DescribeFeature();
    UpdateListButtons();
    feature_->setFocus();
    // This runs last because the size is expanded to minimumSizeHint, which needs every widget in
    // place.
    FitToScreen();
}

TPlanner::~TPlanner() = default;

// Builds the conditions used by both searches. The windows search reads them only when Search
// runs, while Tonight re-lists whenever they change.
QWidget* TPlanner::BuildConditions() {
    auto* group = new QGroupBox(QStringLiteral("Where and when"), this);
    auto* grid = new QGridLayout(group);

    auto* placeCaption = new QLabel(QStringLiteral("Place:"), group);
    placeText_ = NoteLabel(group, "placeText");
    changePlace_ = Button(group, "changePlace", QStringLiteral("C&hange…"));
    changePlace_->setAccessibleName(QStringLiteral("Change the place"));
    connect(changePlace_, &QPushButton::clicked, this, &TPlanner::ChangePlaceRequested);
    placeCaption->setBuddy(changePlace_);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(placeText_, 1);
    placeRow->addWidget(changePlace_);
    grid->addWidget(placeCaption, 0, 0);
    // The place text and its button span columns 1 to 3 so they sit over both condition columns.
    grid->addLayout(placeRow, 0, 1, 1, 3);

    // Defaults: the Sun from 0° to 6° over the feature, and the Moon at least 15° high.
    sunHeightMin_ = DegreeBox(group, "sunHeightMin", -90.0, 90.0, 0.0,
                              QStringLiteral("Lowest Sun over the feature"));
    sunHeightMax_ = DegreeBox(group, "sunHeightMax", -90.0, 90.0, 6.0,
                              QStringLiteral("Highest Sun over the feature"));
    moonAltitude_ = DegreeBox(group, "moonAltitude", -90.0, 90.0, 15.0,
                              QStringLiteral("Lowest altitude of the Moon"));
    sky_ = new QComboBox(group);
    sky_->setObjectName(QStringLiteral("sky"));
    sky_->setAccessibleName(QStringLiteral("Sky at least as dark as"));
    for (const SkyChoice& choice : kSkyChoices) {
        sky_->addItem(QString::fromUtf8(choice.Caption), static_cast<int>(choice.Sky));
    }
    // The default is found by its data, not by its row, so reordering kSkyChoices keeps nautical
    // twilight as the default.
    sky_->setCurrentIndex(sky_->findData(static_cast<int>(ephemeris::SkyClass::NauticalTwilight)));

    auto* sunCaption = new QLabel(QStringLiteral("&Sun over the feature:"), group);
    sunCaption->setBuddy(sunHeightMin_);
    auto* sunRow = new QHBoxLayout;
    sunRow->addWidget(sunHeightMin_);
    sunRow->addWidget(new QLabel(QStringLiteral("to"), group));
    sunRow->addWidget(sunHeightMax_);
    sunRow->addStretch(1);
    auto* moonCaption = new QLabel(QStringLiteral("&Moon at least:"), group);
    moonCaption->setBuddy(moonAltitude_);
    auto* skyCaption = new QLabel(QStringLiteral("Sk&y at least as dark as:"), group);
    skyCaption->setBuddy(sky_);
    auto* skyRow = new QHBoxLayout;
    skyRow->addWidget(sky_);
    skyRow->addStretch(1);
    // Two rows of conditions, so that the window keeps to the screen's width
    // at a large zoom.
    grid->addWidget(sunCaption, 1, 0);
    grid->addLayout(sunRow, 1, 1);
    grid->addWidget(moonCaption, 1, 2);
    grid->addWidget(moonAltitude_, 1, 3);
    grid->addWidget(skyCaption, 2, 0);
    grid->addLayout(skyRow, 2, 1);
    grid->setColumnStretch(1, 1);

    // These are connected only after every box has its first value, so building the window makes
    // no call to TonightInputsChanged.
    for (QDoubleSpinBox* box : {sunHeightMin_, sunHeightMax_, moonAltitude_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &TPlanner::TonightInputsChanged);
    }
    connect(sky_, &QComboBox::currentIndexChanged, this, &TPlanner::TonightInputsChanged);
    return group;
}

QWidget* TPlanner::BuildWindowsTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* form = new QFormLayout;

    feature_ = new QLineEdit(tab);
    feature_->setObjectName(QStringLiteral("feature"));
    feature_->setAccessibleName(QStringLiteral("Feature"));
    feature_->setPlaceholderText(
        QStringLiteral("a crater, mountain, rille… (Copernicus, Mons Rümker)"));
    feature_->setClearButtonEnabled(true);
    // OfferCompletions refills this model on each edit. In UnfilteredPopupCompletion the completer
    // shows the model as given, without filtering it. The completion role kNameRole puts only the
    // name into the box, not the "name — description" text shown in the popup.
    completions_ = new QStandardItemModel(this);
    auto* completer = new QCompleter(completions_, this);
    completer->setObjectName(QStringLiteral("featureCompleter"));
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCompletionRole(kNameRole);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(static_cast<int>(kOfferedNames));
    feature_->setCompleter(completer);
    // textEdited comes only from typing, so a name inserted by the completer does not refill the
    // list. textChanged also fires for that insertion and refreshes the description and the Search
    // button.
    connect(feature_, &QLineEdit::textEdited, this, &TPlanner::OfferCompletions);
    connect(feature_, &QLineEdit::textChanged, this, &TPlanner::DescribeFeature);
    // Search refuses to start while one is running, so pressing Enter repeatedly starts only one
    // search.
    connect(feature_, &QLineEdit::returnPressed, this, &TPlanner::Search);
    featureNote_ = NoteLabel(tab, "featureNote");
    auto* featureColumn = new QVBoxLayout;
    featureColumn->addWidget(feature_);
    featureColumn->addWidget(featureNote_);
    form->addRow(QStringLiteral("&Feature:"), featureColumn);
    // QFormLayout makes the caption label itself; setting its buddy lets Alt+F move focus to the
    // feature box.
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(featureColumn))) {
        caption->setBuddy(feature_);
    }

    lighting_ = new QComboBox(tab);
    lighting_->setObjectName(QStringLiteral("lighting"));
    lighting_->setAccessibleName(QStringLiteral("Lighting"));
    lighting_->addItem(QStringLiteral("sunrise: the Sun rising over it (morning light)"),
                       static_cast<int>(planner::Lighting::Sunrise));
    lighting_->addItem(QStringLiteral("sunset: the Sun setting over it (evening light)"),
                       static_cast<int>(planner::Lighting::Sunset));
    form->addRow(QStringLiteral("&Lighting:"), lighting_);

    // Today is taken in the observer's zone, not the system's. The default range runs one year
    // from today, with both ends clamped to the supported dates.
    const QDate today = surroundings_.Now().toTimeZone(surroundings_.Zone).date();
    from_ = DateBox(tab, "from", std::clamp(today, kFirstDate, kLastDate),
                    QStringLiteral("First local date"));
    to_ = DateBox(tab, "to", std::clamp(today.addYears(1), kFirstDate, kLastDate),
                  QStringLiteral("Last local date"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(from_);
    dates->addWidget(new QLabel(QStringLiteral("to"), tab));
    dates->addWidget(to_);
    dates->addStretch(1);
    form->addRow(QStringLiteral("&Dates:"), dates);
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(dates))) {
        caption->setBuddy(from_);
    }
    layout->addLayout(form);

    searchButton_ = Button(tab, "search", QStringLiteral("&Search"));
    cancelButton_ = Button(tab, "cancel", QStringLiteral("&Cancel"));
    cancelButton_->hide();
    progress_ = new QProgressBar(tab);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(QStringLiteral("Search progress"));
    // A range of 0 to 1000 gives 0.1 % resolution. SearchProgressed scales by maximum(), so a
    // fraction of 0.4567 shows as 457.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->hide();
    connect(searchButton_, &QPushButton::clicked, this, &TPlanner::Search);
    connect(cancelButton_, &QPushButton::clicked, this, &TPlanner::CancelSearch);
    auto* run = new QHBoxLayout;
    run->addWidget(searchButton_);
    run->addWidget(cancelButton_);
    run->addWidget(progress_, 1);
    run->addStretch(0);
    layout->addLayout(run);

    windowsStatus_ = NoteLabel(tab, "windowsStatus");
    layout->addWidget(windowsStatus_);
    windowsTable_ = ResultTable(tab, "windowsTable", QStringLiteral("Terminator windows"));
    connect(windowsTable_, &QAbstractItemView::doubleClicked, this, &TPlanner::ChooseResult);
    // The filter turns Enter on a row into ChooseResult, the same as a double-click.
    windowsTable_->installEventFilter(this);
    connect(windowsTable_, &QTableWidget::itemSelectionChanged, this,
            &TPlanner::ShowSelectedPicture);
    layout->addWidget(windowsTable_, 1);
    layout->addWidget(BuildListButtons(List::Windows));
    return tab;
}

QWidget* TPlanner::BuildTonightTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* row = new QHBoxLayout;

    // The default night comes from NightOf, given only the place and zone current when the tab is
    // built.
    plan::TonightQuery tonight;
    tonight.Place = CurrentPlace();
    tonight.Zone = surroundings_.Zone;
    night_ = DateBox(tab, "night", plan::NightOf(tonight, surroundings_.Now()),
                     QStringLiteral("The night beginning on the evening of"));
    minDiameter_ = new QDoubleSpinBox(tab);
    minDiameter_->setObjectName(QStringLiteral("minDiameter"));
    minDiameter_->setAccessibleName(QStringLiteral("Smallest diameter"));
    // Whole kilometres from 0 to 2500, with a default of 20.
    minDiameter_->setRange(0.0, 2500.0);
    minDiameter_->setDecimals(0);
    minDiameter_->setSingleStep(5.0);
    minDiameter_->setSuffix(QStringLiteral(" km"));
    minDiameter_->setValue(20.0);
    listButton_ = Button(tab, "list", QStringLiteral("&List"));
    connect(listButton_, &QPushButton::clicked, this, &TPlanner::ListTonight);
    // The night and the size change the Tonight list the same way the shared conditions do.
    connect(night_, &QDateEdit::dateChanged, this, &TPlanner::TonightInputsChanged);
    connect(minDiameter_, &QDoubleSpinBox::valueChanged, this, &TPlanner::TonightInputsChanged);

    auto* nightCaption = new QLabel(QStringLiteral("&Night of:"), tab);
    nightCaption->setBuddy(night_);
    auto* sizeCaption = new QLabel(QStringLiteral("Features &at least:"), tab);
    sizeCaption->setBuddy(minDiameter_);
    row->addWidget(nightCaption);
    row->addWidget(night_);
    row->addSpacing(12);
    row->addWidget(sizeCaption);
    row->addWidget(minDiameter_);
    row->addSpacing(12);
    row->addWidget(listButton_);
    row->addStretch(1);
    layout->addLayout(row);

    tonightStatus_ = NoteLabel(tab, "tonightStatus");
    layout->addWidget(tonightStatus_);
    tonightTable_ = ResultTable(tab, "tonightTable", QStringLiteral("Tonight's list"));
    connect(tonightTable_, &QAbstractItemView::doubleClicked, this, &TPlanner::ChooseResult);
    tonightTable_->installEventFilter(this);
    connect(tonightTable_, &QTableWidget::itemSelectionChanged, this,
            &TPlanner::ShowSelectedPicture);
    layout->addWidget(tonightTable_, 1);
    layout->addWidget(BuildListButtons(List::Tonight));
    return tab;
}

// The buttons are named prefix plus "ExportCsv", "ExportICalendar", "Copy" and "Show", for example
// "windowsCopy". UpdateListButtons enables them by exactly these names.
QWidget* TPlanner::BuildListButtons(List list) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString prefix = QString::fromLatin1(ListName(list));
    struct Export {
        const char* Name;
        const char* Caption;
        plan::PlanFormat Format;
    };
    for (const Export& e :
         {Export{"ExportCsv", "Export CS&V…", plan::PlanFormat::Csv},
          Export{"ExportICalendar", "Export &iCalendar…", plan::PlanFormat::ICalendar}}) {
        auto* button = Button(row, "", QString::fromUtf8(e.Caption));
        button->setObjectName(prefix.toLower() + QString::fromLatin1(e.Name));
        // The list and format are captured by value, so each button keeps its own pair after the
        // loop ends.
        connect(button, &QPushButton::clicked, this,
                [this, list, format = e.Format] { ExportClicked(list, format); });
        layout->addWidget(button);
    }
    auto* copy = Button(row, "", QStringLiteral("Co&py"));
    copy->setObjectName(prefix.toLower() + QStringLiteral("Copy"));
    connect(copy, &QPushButton::clicked, this, [this, list] { Copy(list); });
    layout->addWidget(copy);
    layout->addStretch(1);
    // Show uses the table's current index. When no row is current the index is invalid and
    // ChooseResult does nothing.
    if (list == List::Windows) {
        auto* show = Button(row, "windowsShow", QStringLiteral("Show in the &main window"));
        connect(show, &QPushButton::clicked, this,
                [this] { ChooseResult(windowsTable_->currentIndex()); });
        layout->addWidget(show);
    } else {
        auto* show = Button(row, "tonightShow", QStringLiteral("Show in the &main window"));
        connect(show, &QPushButton::clicked, this,
                [this] { ChooseResult(tonightTable_->currentIndex()); });
        layout->addWidget(show);
    }
    return row;
}

QWidget* TPlanner::BuildPicture() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    picture_ = new MoonPictureView(column);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAccessibleName(QStringLiteral("The Moon at the selected result"));
    pictureCaption_ = NoteLabel(column, "pictureCaption");
    pictureCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    orientation_ = new QComboBox(column);
    orientation_->setObjectName(QStringLiteral("orientation"));
    orientation_->setAccessibleName(QStringLiteral("Orientation of the picture"));
    for (const details::OrientationChoice& choice : details::kOrientations) {
        orientation_->addItem(QString::fromLatin1(choice.Caption), static_cast<int>(choice.View));
    }
    connect(orientation_, &QComboBox::currentIndexChanged, this, &TPlanner::ShowSelectedPicture);
    // Level with the tables, under the tabs' row.
    pictureSpacer_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(pictureSpacer_);
    layout->addWidget(picture_);
    layout->addWidget(pictureCaption_);
    layout->addWidget(orientation_);
    layout->addStretch(1);
    // This is set before SizePicture, which fixes this column's width.
    pictureColumn_ = column;
    SizePicture();
    return column;
}

// The side comes from the zoom and the available screen size; with no screen an empty size is
// passed, which sets no screen bound. The column is exactly as wide as the picture, so the caption
// and the orientation box wrap within it.
void TPlanner::SizePicture() {
    const QScreen* screen = this->screen();
    const int side = plan::PlannerPictureSide(
        zoom_, screen != nullptr ? screen->availableGeometry().size() : QSize());
    picture_->setFixedSize(side, side);
    pictureColumn_->setFixedWidth(side);
    pictureSpacer_->changeSize(0, tabs_->tabBar()->sizeHint().height(), QSizePolicy::Minimum,
                               QSizePolicy::Fixed);
    // A spacer's changeSize does not tell its layout. Invalidating the layout makes the new height
    // take effect.
    pictureColumn_->layout()->invalidate();
}

// The early return needs both the factor and the resulting font to be unchanged. A changed
// application font at the same factor still resizes the picture, the spacer and the window.
void TPlanner::SetZoom(double factor) {
    const QFont zoomed = ZoomedApplicationFont(this, factor);
    if (factor == zoom_ && zoomed == font()) {
        return;
    }
    zoom_ = factor;
    setFont(zoomed);
    SizePicture();
    FitToScreen();
}

// Example: at zoom 1.0 the window asks for 1140 x 680, grown to the minimum size hint if that is
// larger. On an available area of 1366 x 728 the bound is 1229 x 655 (QSize rounds 0.9 times each
// side), so the height becomes 655 even if the minimum hint is taller.
void TPlanner::FitToScreen() {
    QSize size = QSize(static_cast<int>(std::lround(kDesignedWidth * zoom_)),
                       static_cast<int>(std::lround(kDesignedHeight * zoom_)))
                     .expandedTo(minimumSizeHint());
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    }
    resize(size);
}

// The place is redrawn only when its longitude or latitude differs from the last one shown; any
// NaN compares unequal, so a NaN place is always redrawn. A new place marks Tonight stale and
// re-checks whether Search can start.
void TPlanner::ShowPlace() {
    const plan::ObserverPlace place = CurrentPlace();
    if (shownPlace_ && shownPlace_->LongitudeDeg == place.LongitudeDeg &&
        shownPlace_->LatitudeDeg == place.LatitudeDeg) {
        return;
    }
    shownPlace_ = place;
    QString problem;
    QString text = plan::PlaceText(place, surroundings_.Locale) +
                   QStringLiteral(", local times of ") + QString::fromUtf8(surroundings_.Zone.id());
    // Only an unusable place adds the problem, in parentheses, after the place text.
    if (!PlaceUsable(problem)) {
        text += QStringLiteral(" (") + problem + QStringLiteral(")");
    }
    placeText_->setText(text);
    TonightInputsChanged();
    UpdateListButtons();
}

// The place is read from the surroundings on every call, never stored. shownPlace_ is only for the
// redraw check.
plan::ObserverPlace TPlanner::CurrentPlace() const {
    return surroundings_.Place();
}

// Any finite longitude passes, and a latitude passes from -90 to 90 inclusive. problem is written
// only when the place fails.
bool TPlanner::PlaceUsable(QString& problem) const {
    const plan::ObserverPlace place = CurrentPlace();
    if (!std::isfinite(place.LongitudeDeg) || !std::isfinite(place.LatitudeDeg) ||
        std::abs(place.LatitudeDeg) > 90.0) {
        problem = QStringLiteral("no place on the Earth: a latitude from -90 to 90 is needed");
        return false;
    }
    return true;
}

// --- The feature box ---------------------------------------------------------

void TPlanner::OfferCompletions(const QString& typed) {
    // The model is emptied first, then filled with at most kOfferedNames matches, each shown as
    // "name  —  description". The popup opens only when at least one name fits.
    completions_->clear();
    const auto offered =
        planner::LunarFeatureCatalogue().Completions(typed.toStdString(), kOfferedNames);
    for (const planner::LunarFeature* feature : offered) {
        const QString name = QString::fromStdString(feature->Name);
        auto* item = new QStandardItem(name + QStringLiteral("  —  ") +
                                       plan::FeatureDescription(*feature, surroundings_.Locale));
        item->setData(name, kNameRole);
        item->setEditable(false);
        completions_->appendRow(item);
    }
    if (!offered.empty()) {
        feature_->completer()->complete();
    }
}

// The catalogue is looked up on every call. The result is nullptr when the text names no feature.
const planner::LunarFeature* TPlanner::ChosenFeature() const {
    return planner::LunarFeatureCatalogue().Find(feature_->text().toStdString()).Feature;
}

// A blank or all-space text shows the typing hint. Otherwise the note shows the feature's
// description or the lookup's message. Buttons are updated because Search needs a feature.
void TPlanner::DescribeFeature() {
    const QString typed = feature_->text();
    if (typed.trimmed().isEmpty()) {
        featureNote_->setText(
            QStringLiteral("Type the name of a feature; the list offers the "
                           "names that fit, with what each feature is."));
    } else {
        const planner::FeatureLookup lookup =
            planner::LunarFeatureCatalogue().Find(typed.toStdString());
        featureNote_->setText(lookup.Feature != nullptr
                                  ? plan::FeatureDescription(*lookup.Feature, surroundings_.Locale)
                                  : QString::fromStdString(lookup.Message));
    }
    UpdateListButtons();
}

// --- The search --------------------------------------------------------------

std::optional<plan::PlanQuery> TPlanner::QueryOfInputs(QString& problem) const {
    // The checks run in order: place, feature, Sun band, dates. The first failure sets problem and
    // returns nullopt. The Sun band needs its minimum strictly below its maximum, so 6° to 6°
    // fails. Equal dates are accepted, searching a single day.
    if (!PlaceUsable(problem)) {
        problem = QStringLiteral("The place cannot be searched from: ") + problem +
                  QStringLiteral(". Change it first.");
        return std::nullopt;
    }
    const planner::FeatureLookup lookup =
        planner::LunarFeatureCatalogue().Find(feature_->text().toStdString());
    if (lookup.Feature == nullptr) {
        problem = QStringLiteral("No feature to search for: ") +
                  QString::fromStdString(lookup.Message) + QStringLiteral(".");
        return std::nullopt;
    }
    if (sunHeightMin_->value() >= sunHeightMax_->value()) {
        problem = QStringLiteral(
            "The Sun's band over the feature must go from a lower height "
            "to a higher one.");
        return std::nullopt;
    }
    if (to_->date() < from_->date()) {
        problem = QStringLiteral("The last date comes before the first.");
        return std::nullopt;
    }
    plan::PlanQuery query;
    query.FeatureName = QString::fromStdString(lookup.Feature->Name);
    planner::LightingTarget target;
    target.LongitudeDeg = lookup.Feature->LongitudeDeg;
    target.LatitudeDeg = lookup.Feature->LatitudeDeg;
    target.Side = static_cast<planner::Lighting>(lighting_->currentData().toInt());
    target.SunHeightMinDeg = sunHeightMin_->value();
    target.SunHeightMaxDeg = sunHeightMax_->value();
    query.Target = target;
    query.MoonAltitudeMinDeg = moonAltitude_->value();
    query.Sky = static_cast<ephemeris::SkyClass>(sky_->currentData().toInt());
    query.Place = CurrentPlace();
    query.Zone = surroundings_.Zone;
    query.From = from_->date();
    query.To = to_->date();
    return query;
}

// The query and feature are kept before the search starts because SearchEnded and Selected read
// these saved values, not the boxes, which may change while the thread runs. SearchStarted follows
// Start so that Searching() is already true when the buttons are updated.
void TPlanner::Search() {
    if (Searching()) {
        return;
    }
    QString problem;
    const std::optional<plan::PlanQuery> query = QueryOfInputs(problem);
    if (!query) {
        windowsStatus_->setText(problem);
        return;
    }
    windowsQuery_ = query;
    windowsFeature_ = ChosenFeature();
    search_->Start(plan::SearchOf(*query));
    SearchStarted();
}

// Only raises the stop flag. The windows found so far still arrive through SearchEnded.
void TPlanner::CancelSearch() {
    search_->Cancel();
}

bool TPlanner::Searching() const {
    return search_->Running();
}

void TPlanner::SearchStarted() {
    windowsStatus_->setText(QStringLiteral("Searching…"));
    progress_->setValue(0);
    progressDelay_->start();
    UpdateListButtons();
}

// At the timeout the bar and Cancel appear only if the search is still running.
void TPlanner::ShowProgressWhileRunning() {
    if (Searching()) {
        progress_->show();
        cancelButton_->show();
    }
}

void TPlanner::SearchProgressed(double fraction) {
    progress_->setValue(static_cast<int>(std::lround(fraction * progress_->maximum())));
}

// PlannerSearch clears its thread before emitting, so Searching() is already false here and
// UpdateListButtons re-enables Search. A cancelled search still replaces windows_ with its partial
// windows. The status line joins the count with the result's title, conditions and range.
void TPlanner::SearchEnded(const planner::TerminatorSearchResult& result) {
    progressDelay_->stop();
    progress_->hide();
    cancelButton_->hide();
    windows_ = plan::WindowsResultOf(*windowsQuery_, result.Windows, surroundings_.Locale);
    const plan::WindowsResult& found = *windows_;
    QString status;
    if (result.Cancelled) {
        status =
            QStringLiteral("Cancelled; the windows found before: %1.").arg(found.Windows.size());
    } else if (found.Windows.empty()) {
        status = QStringLiteral(
            "No window found: the conditions never hold together in this "
            "range.");
    } else {
        status = found.Windows.size() == 1
                     ? QStringLiteral("1 window.")
                     : QStringLiteral("%1 windows.").arg(found.Windows.size());
    }
    windowsStatus_->setText(status + QStringLiteral(" ") + found.Title + QStringLiteral(": ") +
                            found.Conditions + QStringLiteral("; ") + found.Range +
                            QStringLiteral("."));
    FillTable(windowsTable_, List::Windows);
    UpdateListButtons();
    emit SearchFinished();
}

// --- Tonight -----------------------------------------------------------------

plan::TonightQuery TPlanner::TonightQueryOfInputs() const {
    plan::TonightQuery query;
    query.MinDiameterKm = minDiameter_->value();
    query.SunHeightMinDeg = sunHeightMin_->value();
    query.SunHeightMaxDeg = sunHeightMax_->value();
    query.MoonAltitudeMinDeg = moonAltitude_->value();
    query.Sky = static_cast<ephemeris::SkyClass>(sky_->currentData().toInt());
    query.Place = CurrentPlace();
    query.Zone = surroundings_.Zone;
    // Tonight's own date lists from now on; another date, the whole night.
    plan::TonightQuery tonight = query;
    // The copy is taken before Night is set, so NightOf sees the same query without a date.
    if (night_->date() != plan::NightOf(tonight, surroundings_.Now())) {
        query.Night = night_->date();
    }
    return query;
}

// Unlike the windows search, this one runs on the GUI thread behind a wait cursor, so the window
// does not respond until it returns. It checks the place and the Sun band first, the same checks
// QueryOfInputs makes. With no observing window that night, the status shows only the observing
// line; otherwise the count and the conditions come first.
void TPlanner::ListTonight() {
    QString problem;
    if (!PlaceUsable(problem)) {
        tonightStatus_->setText(QStringLiteral("The place cannot be listed for: ") + problem +
                                QStringLiteral(". Change it first."));
        return;
    }
    if (sunHeightMin_->value() >= sunHeightMax_->value()) {
        tonightStatus_->setText(
            QStringLiteral("The Sun's band over the features must go from "
                           "a lower height to a higher one."));
        return;
    }
    const plan::TonightQuery query = TonightQueryOfInputs();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    planner::TonightList list =
        planner::FindTonight(planner::LunarFeatureCatalogue().Features(),
                             plan::TonightSearchOf(query, surroundings_.Now()));
    QApplication::restoreOverrideCursor();
    tonight_ = plan::TonightResultOf(query, std::move(list), surroundings_.Locale);
    tonightStale_ = false;
    const plan::OutputStyle style{surroundings_.Zone, surroundings_.Locale};
    const std::size_t count = tonight_->List.Features.size();
    const QString observing = plan::TonightObservingLine(*tonight_, style);
    if (tonight_->List.ObservingWindows.empty()) {
        tonightStatus_->setText(observing);
    } else {
        const QString found =
            count == 0   ? QStringLiteral("No feature stands at sunrise or sunset lighting then")
            : count == 1 ? QStringLiteral("1 feature")
                         : QStringLiteral("%1 features").arg(count);
        tonightStatus_->setText(found + QStringLiteral(": ") + tonight_->Conditions +
                                QStringLiteral(".\n") + observing);
    }
    FillTable(tonightTable_, List::Tonight);
    UpdateListButtons();
}

// Always marks the list stale. It re-lists at once only while the Tonight tab is current and the
// window is shown; otherwise TabChanged lists it when that tab is opened. The null test covers
// calls made before the tabs exist.
void TPlanner::TonightInputsChanged() {
    tonightStale_ = true;
    if (tabs_ != nullptr && tabs_->currentIndex() == 1 && isVisible()) {
        ListTonight();
    }
}

// The picture follows the tab, because each tab has its own selection.
void TPlanner::TabChanged() {
    if (tabs_->currentIndex() == 1 && tonightStale_) {
        ListTonight();
    }
    ShowSelectedPicture();
}

// --- The tables and the picture ----------------------------------------------

void TPlanner::FillTable(QTableWidget* table, List list) {
    const plan::OutputStyle style{surroundings_.Zone, surroundings_.Locale};
    const plan::ResultTable cells = list == List::Windows ? plan::WindowsTable(*windows_, style)
                                                          : plan::TonightTable(*tonight_, style);
    table->clearContents();
    table->setColumnCount(static_cast<int>(cells.Header.size()));
    table->setRowCount(static_cast<int>(cells.Rows.size()));
    QStringList headings;
    for (const plan::TableCell& cell : cells.Header) {
        headings << cell.Text;
    }
    table->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < cells.Rows.size(); ++r) {
        for (std::size_t c = 0; c < cells.Rows[r].size(); ++c) {
            const plan::TableCell& cell = cells.Rows[r][c];
            auto* item = new QTableWidgetItem(cell.Joined());
            // Numeric cells are right-aligned and all others left-aligned, all centred vertically.
            item->setTextAlignment((cell.Number ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    if (!cells.Rows.empty()) {
        table->selectRow(kFirstRow);
    }
    ShowSelectedPicture();
}

// A table row's number is used directly as an index into its result, which holds because the
// tables are filled in result order and never sorted; the bounds test catches a table out of step
// with its result. For windows, every row has the feature saved at Search; for Tonight, each row
// has its own.
std::optional<std::pair<double, const planner::LunarFeature*>> TPlanner::Selected(List list) const {
    const QTableWidget* table = list == List::Windows ? windowsTable_ : tonightTable_;
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    const auto row = static_cast<std::size_t>(rows.front().row());
    if (list == List::Windows) {
        if (!windows_ || row >= windows_->Windows.size()) {
            return std::nullopt;
        }
        const planner::TerminatorWindow& w = windows_->Windows[row];
        return std::pair{plan::MiddleJd(w.StartJd, w.EndJd), windowsFeature_};
    }
    if (!tonight_ || row >= tonight_->List.Features.size()) {
        return std::nullopt;
    }
    const planner::TonightFeature& entry = tonight_->List.Features[row];
    return std::pair{plan::MiddleJd(entry.StartJd, entry.EndJd), entry.Feature};
}

// With no selection the view is cleared, the picture is hidden and a hint is shown. The place is
// the one saved in the result, not the current one, so the picture matches what was searched. The
// feature is ringed only when the row has one.
void TPlanner::ShowSelectedPicture() {
    const List list = tabs_->currentIndex() == 0 ? List::Windows : List::Tonight;
    const auto selected = Selected(list);
    if (!selected) {
        picture_->SetView({}, {});
        picture_->hide();
        pictureCaption_->setText(
            QStringLiteral("The Moon of the selected result shows here, the feature marked."));
        return;
    }
    const auto [jd, feature] = *selected;
    const plan::ObserverPlace place = list == List::Windows ? windows_->Place : tonight_->Place;
    const auto view = static_cast<moon_view::Orientation>(orientation_->currentData().toInt());
    moon_view::RenderOptions options;
    if (feature != nullptr) {
        options.Marker = plan::FeatureMarkerOf(*feature);
    }
    picture_->SetView(plan::PlannedView(jd, place, view), options);
    picture_->show();
    pictureCaption_->setText(
        (feature != nullptr ? QString::fromStdString(feature->Name) + QStringLiteral(" at ")
                            : QString()) +
        plan::LocalMinuteText(jd, surroundings_.Zone) +
        QStringLiteral(", the middle of the time listed, as seen from the place"));
}

// A row from any model other than the Tonight table's is treated as a windows row. The row is
// selected first so the picture and Selected agree, then the middle of its time is sent as a local
// date and time in the observer's zone.
void TPlanner::ChooseResult(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const List list = index.model() == tonightTable_->model() ? List::Tonight : List::Windows;
    QTableWidget* table = list == List::Windows ? windowsTable_ : tonightTable_;
    table->selectRow(index.row());
    if (const auto selected = Selected(list)) {
        emit InstantChosen(plan::LocalDateTimeOf(selected->first, surroundings_.Zone));
    }
}

// --- Export and Copy ---------------------------------------------------------

bool TPlanner::HasResult(List list) const {
    return list == List::Windows ? windows_.has_value() : tonight_.has_value();
}

// The caller must check HasResult first, because the result is dereferenced.
QByteArray TPlanner::Written(List list, plan::PlanFormat format) const {
    const plan::OutputStyle style{surroundings_.Zone, surroundings_.Locale};
    return list == List::Windows ? plan::WriteWindows(format, *windows_, style)
                                 : plan::WriteTonight(format, *tonight_, style);
}

// The proposed file name comes from the result's title, or for Tonight from the night box's date
// in ISO form, and is placed in the home folder. An empty path means the dialog was cancelled.
void TPlanner::ExportClicked(List list, plan::PlanFormat format) {
    if (!HasResult(list)) {
        return;
    }
    const bool csv = format == plan::PlanFormat::Csv;
    const QString subject = list == List::Windows
                                ? windows_->Title
                                : QStringLiteral("Tonight ") + night_->date().toString(Qt::ISODate);
    const QString path = QFileDialog::getSaveFileName(
        this, csv ? QStringLiteral("Export as CSV") : QStringLiteral("Export as iCalendar"),
        QDir::home().filePath(FileNameFor(subject, format)),
        csv ? QStringLiteral("CSV files (*.csv)") : QStringLiteral("iCalendar files (*.ics)"));
    if (!path.isEmpty()) {
        Export(list, format, path);
    }
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves any existing file as it was. On failure a modal warning names the native path
// and the error; the result is also returned to the caller.
bool TPlanner::Export(List list, plan::PlanFormat format, const QString& path) {
    if (!HasResult(list)) {
        return false;
    }
    const QByteArray bytes = Written(list, format);
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("The file %1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()),
                        QMessageBox::Ok, this);
        box.exec();
    }
    return written;
}

// Copies the plain-text form. With no result, nothing is copied.
void TPlanner::Copy(List list) {
    if (HasResult(list)) {
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(Written(list, plan::PlanFormat::Text)));
    }
}

// Search needs no running search, a usable place and a known feature. The windows buttons stay off
// during a search even when an older result exists, since SearchEnded will replace it; the Tonight
// buttons need only a result. A button not found by name is skipped.
void TPlanner::UpdateListButtons() {
    QString problem;
    searchButton_->setEnabled(!Searching() && PlaceUsable(problem) && ChosenFeature() != nullptr);
    for (const List list : {List::Windows, List::Tonight}) {
        const QString prefix = QString::fromLatin1(ListName(list)).toLower();
        const bool has = HasResult(list) && !(list == List::Windows && Searching());
        for (const char* name : {"ExportCsv", "ExportICalendar", "Copy", "Show"}) {
            if (auto* button = findChild<QPushButton*>(prefix + QString::fromLatin1(name))) {
                button->setEnabled(has);
            }
        }
    }
}

// --- Keys and closing --------------------------------------------------------

void TPlanner::keyPressEvent(QKeyEvent* event) {
    // While a search runs, the first Escape only cancels it; an Escape with no search running
    // closes the window.
    if (event->key() == Qt::Key_Escape && Searching()) {
        CancelSearch();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Help) {
        platform::ShowHelpTopic(this, platform::kPlannerHelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TPlanner::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a result does what a double-click does.
    if ((watched == windowsTable_ || watched == tonightTable_) &&
        event->type() == QEvent::KeyPress) {
        // Return and Enter are consumed, so the table does not handle the key itself. All other
        // keys pass on.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseResult(static_cast<QTableWidget*>(watched)->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPlanner::closeEvent(QCloseEvent* event) {
    // Closing only asks the search to stop; its thread is waited for when PlannerSearch is
    // destroyed. If the window lives on, the partial result still arrives through SearchEnded.
    CancelSearch();
    QWidget::closeEvent(event);
}
