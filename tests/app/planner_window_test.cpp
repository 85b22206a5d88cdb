// The Planner window in the main window: opened by Ctrl+P, its search and
// its cancel, tonight's list, a result that sets the main window's instant,
// export and Copy, the picture with the feature marked, and bad input.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>
#include <cmath>
#include <functional>
#include <numbers>

#include "app/moon_picture_view.h"
#include "app/plan/plan_formats.h"
#include "app/plan/plan_query.h"
#include "app/plan/plan_table.h"
#include "app/planner_picture.h"
#include "app/planner_window.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "moon_view/overlays.h"
#include "moon_view/view_frame.h"
#include "picture_hues.h"
#include "planner/lunar_features_text.h"

namespace app_test {
namespace {

// A search over days runs in a second or two even under the sanitizers;
// this is only how long a broken one may take to say so.
constexpr int kSearchTimeoutMs = 120000;

// The function-local static builds the zone once, on first use, and every caller shares that one
// object.
const QTimeZone& Berlin() {
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

class PlannerWindow : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Every test starts with the place 13.4° E, 52.5° N stored. A test that wants another
        // place stores it again before opening the window.
        StorePlace(13.4, 52.5);
    }

    void StorePlace(double longitude, double latitude) const {
        // The coordinates are stored as the raw bytes of doubles, next to a text flag. The window
        // reads them when it opens, so a changed place must be stored before Open.
        Store({TextValue(QStringLiteral("IntegerDegrees"), QStringLiteral("1")),
               BinaryValue(QStringLiteral("Longitude"), DoubleBytes(longitude)),
               BinaryValue(QStringLiteral("Latitude"), DoubleBytes(latitude))});
    }

    // The main window at 26 February 2026, 17:00 in Berlin, with its Planner.
    TPlanner& OpenPlanner() {
        WindowSetup setup;
        // The fixed instant keeps the default dates and tonight's night the same on every run.
        setup.Now = QDateTime(QDate(2026, 2, 26), QTime(17, 0), Berlin());
        // The window is kept in main_ so that In<> and the tests can reach its Planner.
        main_ = Open(setup);
        ShowActive(*main_);
        main_->ShowPlanner();
        return *main_->Planner();
    }

    template <class Control>
    Control* In(const char* name) const {
        // The search covers the Planner's children only, never the main window's. A missing name
        // records a failure and still returns null to the caller.
        auto* control = main_->Planner()->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Copernicus at sunrise over the first half of 2026, searched and waited for.
    void SearchCopernicus() {
        In<QLineEdit>("feature")->setText(QStringLiteral("Copernicus"));
        In<QDateEdit>("from")->setDate(QDate(2026, 1, 1));
        In<QDateEdit>("to")->setDate(QDate(2026, 6, 30));
        // The spy is made before the click, so a fast finish still counts. An ASSERT here leaves
        // only this helper; the calling test goes on.
        QSignalSpy finished(main_->Planner(), &TPlanner::SearchFinished);
        In<QPushButton>("search")->click();
        ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
    }

    // The same search straight from the planner.
    static std::vector<planner::TerminatorWindow> CopernicusWindows() {
        // The result's Feature is used without a check, so the catalogue must hold Copernicus.
        const planner::LunarFeature* copernicus =
            planner::LunarFeatureCatalogue().Find("Copernicus").Feature;
        plan::PlanQuery query;
        // Builds the query by hand, with the same place, zone and dates as the controls, so the
        // window's results can be compared with the planner run directly.
        query.Target = planner::LightingTarget{copernicus->LongitudeDeg, copernicus->LatitudeDeg};
        query.Place = {13.4, 52.5};
        query.Zone = Berlin();
        query.From = QDate(2026, 1, 1);
        query.To = QDate(2026, 6, 30);
        return planner::FindTerminatorWindows(plan::SearchOf(query)).Windows;
    }

    std::unique_ptr<TMain> main_;
};

TEST_F(PlannerWindow, OpensByCtrlPAndTheMenuAndOnceOnly) {
    WindowSetup setup;
    main_ = Open(setup);
    ShowActive(*main_);
    // No Planner exists until it is first asked for.
    ASSERT_EQ(main_->Planner(), nullptr);
    // A key goes to the focused control, and the window's key preview sees it.
    const auto pressCtrlP = [this] {
        QWidget* focused = main_->focusWidget();
        // The key goes to the focused widget if there is one, otherwise to the main window itself.
        QTest::keyClick(focused != nullptr ? focused : main_.get(), Qt::Key_P, Qt::ControlModifier);
    };
    pressCtrlP();
    TPlanner* planner = main_->Planner();
    ASSERT_NE(planner, nullptr);
    EXPECT_TRUE(planner->isVisible());
    EXPECT_TRUE(planner->isWindow());
    EXPECT_FALSE(planner->isModal());
    EXPECT_EQ(planner->windowTitle(), "Planner");
    // After close(), Ctrl+P and the menu action must show the very same object again.
    planner->close();
    ShowActive(*main_);
    pressCtrlP();
    EXPECT_EQ(main_->Planner(), planner);  // the same window again
    EXPECT_TRUE(planner->isVisible());
    planner->close();
    // actPlanner is the main window's action for the Planner; triggering it must reach the same
    // window.
    main_->findChild<QAction*>(QStringLiteral("actPlanner"))->trigger();
    EXPECT_EQ(main_->Planner(), planner);
    EXPECT_TRUE(planner->isVisible());
}

// The picture grows with the zoom as far as the screen leaves room for the
// results beside it.
TEST(PlannerPictureSide, GrowsWithTheZoomWithinTheScreen) {
    struct Case {
        double zoom;
        QSize screen;
        int side;
    };
    // Worked cases: 1280 × 30 % = 384, under the 600 that zoom 2 asks for. 1000 × 45 % = 450. On
    // 800×600, min(240, 270) = 240. On 320×240, min(96, 108) = 96 is raised to 160. With no screen
    // size, 2.5 × 300 = 750.
    const Case cases[] = {
        {1.0, QSize(1920, 1080), 300}, {2.0, QSize(3840, 2160), 600},
        {3.0, QSize(3840, 2160), 900}, {2.0, QSize(1280, 1024), 384},  // 30 % of the width
        {2.0, QSize(2560, 1000), 450},                                 // 45 % of the height
        {1.0, QSize(800, 600), 240},   {1.0, QSize(320, 240), 160},    // never under 160
        {2.5, QSize(), 750},                                           // no screen, no bound
    };
    for (const Case& c : cases) {
        // The printed zoom and screen size identify the failing row.
        EXPECT_EQ(plan::PlannerPictureSide(c.zoom, c.screen), c.side)
            << c.zoom << " " << c.screen.width() << "x" << c.screen.height();
    }
}

TEST_F(PlannerWindow, F1OpensThePlannerHelpPage) {
    TPlanner& planner = OpenPlanner();
    // F1 reaches the Planner only once it is active, so the test waits for activation first.
    planner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&planner));
    QTest::keyClick(&planner, Qt::Key_F1);
    // The help browser is found among the Planner's children by its object name.
    auto* help = planner.findChild<QTextBrowser*>(QStringLiteral("SelvarHelpWindow"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->source().toString().endsWith("planner.html"));
    EXPECT_TRUE(help->toPlainText().contains("Terminator windows"));
}

// Night vision shows the picture in red on black, and the zoom grows the
// fonts and the picture with the main window's.
TEST_F(PlannerWindow, FollowsNightVisionAndTheZoom) {
    TPlanner& planner = OpenPlanner();
    SearchCopernicus();
    auto* view = In<MoonPictureView>("picture");
    // The colour picture from the search shows something was drawn before night vision is judged.
    const QImage colours = view->Picture();
    ASSERT_FALSE(colours.isNull());

    main_->ToggleNightVision();
    QCoreApplication::processEvents();  // the new palette reaches widgets by event
    // grab() captures what the view paints, not its stored picture. So the check covers the
    // drawing itself: more than 100 red pixels lit, and none with any green or blue.
    const PictureHues hues = HuesOf(view->grab().toImage());
    EXPECT_GT(hues.Lit, 100);
    EXPECT_EQ(hues.OtherHue, 0);
    // The Planner's window colour must equal the application palette's, so it follows the night
    // palette rather than keeping colours of its own.
    EXPECT_EQ(planner.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
    main_->ToggleNightVision();

    const double size = QFontInfo(planner.font()).pixelSize();
    const QSize screen = planner.screen()->availableGeometry().size();
    EXPECT_EQ(view->width(), plan::PlannerPictureSide(1.0, screen));
    // Four steps must double the font's pixel size, within one pixel of rounding. The picture side
    // must match PlannerPictureSide at zoom 2 on the same screen.
    for (int step = 0; step < 4; ++step) {
        main_->ZoomIn();
    }
    EXPECT_NEAR(QFontInfo(planner.font()).pixelSize(), 2 * size, 1);
    EXPECT_EQ(view->width(), plan::PlannerPictureSide(2.0, screen));
    main_->ZoomReset();
    // After the reset, the size must be exactly the old one, not just close to it.
    EXPECT_EQ(QFontInfo(planner.font()).pixelSize(), size);
    EXPECT_EQ(view->width(), plan::PlannerPictureSide(1.0, screen));

    // A window opened at a zoom starts with it.
    main_->ZoomIn();
    WindowSetup setup;
    const auto next = Open(setup);
    next->ShowPlanner();
    EXPECT_EQ(next->Planner()->font(), planner.font());
    // The zoom carries over to a newly opened window, so it is reset here to keep later tests at
    // 1.0.
    main_->ZoomReset();
}

TEST_F(PlannerWindow, ShowsThePlaceAndItsZone) {
    OpenPlanner();
    // Latitude comes first, with two decimals and hemisphere letters, then the zone's identifier.
    EXPECT_EQ(In<QLabel>("placeText")->text(), "52.50° N, 13.40° E, local times of Europe/Berlin");
    // "Change…" opens the settings dialog of the main window.
    ModalWatcher watcher;
    // click() sits in the dialog's modal loop. The watcher records the dialog and closes it from
    // its timer, and only then does click() return.
    In<QPushButton>("changePlace")->click();
    // The watcher closes the dialog with done(), which skips the dialog's Exit handling, so
    // exactly one dialog is seen.
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].ClassName, "TUserPrefs");
}

TEST_F(PlannerWindow, FeatureBoxOffersNamesWithWhatTheyAre) {
    OpenPlanner();
    auto* feature = In<QLineEdit>("feature");
    feature->setFocus();
    // Typing key by key, unlike setText, emits the edits that drive the completer.
    QTest::keyClicks(feature, QStringLiteral("copern"));
    const QAbstractItemModel* offered = feature->completer()->model();
    ASSERT_GE(offered->rowCount(), 2);
    // Each offered row shows the kind, diameter and position. The completion role yields the bare
    // name, so picking a row puts only "Copernicus" in the box.
    EXPECT_EQ(offered->index(0, 0).data().toString(),
              "Copernicus  —  crater, 96.1 km, 9.62° N, 20.08° W");
    EXPECT_EQ(offered->index(0, 0).data(feature->completer()->completionRole()).toString(),
              "Copernicus");
    // Lower case is found too, and the note then describes the feature.
    feature->setText(QStringLiteral("copernicus"));
    EXPECT_EQ(In<QLabel>("featureNote")->text(), "crater, 96.1 km, 9.62° N, 20.08° W");
    EXPECT_TRUE(In<QPushButton>("search")->isEnabled());
}

TEST_F(PlannerWindow, AnUnknownFeatureNamesCloseOnesAndIsNotSearched) {
    TPlanner& planner = OpenPlanner();
    In<QLineEdit>("feature")->setText(QStringLiteral("Copernicos"));
    // Up to five close names are listed, in this order.
    EXPECT_EQ(In<QLabel>("featureNote")->text(),
              "unknown feature 'Copernicos'; close names: Copernicus, Copernicus A, "
              "Copernicus B, Copernicus C, Copernicus D");
    EXPECT_FALSE(In<QPushButton>("search")->isEnabled());
    // Search() is called directly, past the disabled button, and must still refuse and say why in
    // the status.
    planner.Search();
    EXPECT_FALSE(planner.Searching());
    EXPECT_TRUE(In<QLabel>("windowsStatus")->text().startsWith("No feature to search for"));
    // The name as typed stays for the user to mend.
    EXPECT_EQ(In<QLineEdit>("feature")->text(), "Copernicos");
}

TEST_F(PlannerWindow, BadConditionsAreSaidAndNotSearched) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* status;
    };
    // 8° is above the default band's top of 6°. The to-date falls before the default first date.
    // Each case breaks one condition while the feature is valid.
    const Case cases[] = {
        {"band upside down", [this] { In<QDoubleSpinBox>("sunHeightMin")->setValue(8.0); },
         "The Sun's band over the feature must go from a lower height to a higher one."},
        {"dates upside down", [this] { In<QDateEdit>("to")->setDate(QDate(2025, 1, 1)); },
         "The last date comes before the first."},
    };
    for (const Case& c : cases) {
        // Each case opens a new main window, which replaces main_, so no setting carries over to
        // the next case.
        TPlanner& planner = OpenPlanner();
        In<QLineEdit>("feature")->setText(QStringLiteral("Plato"));
        c.set();
        planner.Search();
        EXPECT_FALSE(planner.Searching()) << c.what;
        EXPECT_EQ(In<QLabel>("windowsStatus")->text(), c.status) << c.what;
        // No search ran, so the table stays empty.
        EXPECT_EQ(In<QTableWidget>("windowsTable")->rowCount(), 0) << c.what;
    }
}

TEST_F(PlannerWindow, APlaceOffTheEarthIsSaidAndNotSearched) {
    // A latitude of 95° is past the pole. It is stored before the window opens, so the window
    // reads it.
    StorePlace(13.4, 95.0);
    TPlanner& planner = OpenPlanner();
    EXPECT_TRUE(In<QLabel>("placeText")->text().contains("no place on the Earth"));
    In<QLineEdit>("feature")->setText(QStringLiteral("Plato"));
    EXPECT_FALSE(In<QPushButton>("search")->isEnabled());
    planner.Search();
    EXPECT_FALSE(planner.Searching());
    EXPECT_TRUE(In<QLabel>("windowsStatus")->text().startsWith("The place cannot be searched"));
}

TEST_F(PlannerWindow, SearchFillsTheTableWithThePlannersWindows) {
    OpenPlanner();
    SearchCopernicus();
    // Row by row, the start and end must match the planner's own windows, given as Berlin local
    // minutes.
    const std::vector<planner::TerminatorWindow> expected = CopernicusWindows();
    ASSERT_FALSE(expected.empty());
    const auto* table = In<QTableWidget>("windowsTable");
    ASSERT_EQ(table->rowCount(), static_cast<int>(expected.size()));
    ASSERT_EQ(table->columnCount(), 6);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Start");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Sun over it");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(table->item(row, 0)->text(),
                  plan::LocalMinuteText(expected[i].StartJd, Berlin()));
        EXPECT_EQ(table->item(row, 1)->text(), plan::LocalMinuteText(expected[i].EndJd, Berlin()));
    }
    // %1 is filled with the window count; after it come the feature, the event and the band of Sun
    // heights.
    EXPECT_TRUE(In<QLabel>("windowsStatus")
                    ->text()
                    .startsWith(QStringLiteral(
                                    "%1 windows. Copernicus at sunrise: the Sun 0° to 6° over it")
                                    .arg(expected.size())));
    EXPECT_TRUE(In<QPushButton>("search")->isEnabled());
    // Once the search has finished, the bar is hidden, whether or not it ever showed.
    EXPECT_FALSE(In<QProgressBar>("progress")->isVisible());
}

TEST_F(PlannerWindow, ALongSearchShowsProgressAndCanBeCancelled) {
    TPlanner& planner = OpenPlanner();
    // Twenty-four centuries: far longer than half a second, whatever the build.
    In<QLineEdit>("feature")->setText(QStringLiteral("Shackleton"));
    In<QDateEdit>("from")->setDate(QDate(1600, 1, 1));
    In<QDateEdit>("to")->setDate(QDate(3999, 12, 31));
    QSignalSpy finished(&planner, &TPlanner::SearchFinished);
    In<QPushButton>("search")->click();
    // Searching() is already true when click() returns, so the search runs while the event loop
    // goes on.
    ASSERT_TRUE(planner.Searching());
    EXPECT_FALSE(In<QPushButton>("search")->isEnabled());
    EXPECT_FALSE(In<QProgressBar>("progress")->isVisible());
    // The window answers meanwhile: the progress and Cancel come after half a second.
    QTRY_VERIFY_WITH_TIMEOUT(In<QPushButton>("cancel")->isVisible(), 5000);
    EXPECT_TRUE(In<QProgressBar>("progress")->isVisible());
    // The test waits for real progress before cancelling, so the cancel stops a search that is
    // under way.
    QTRY_VERIFY_WITH_TIMEOUT(In<QProgressBar>("progress")->value() > 0, 10000);
    In<QPushButton>("cancel")->click();
    // A cancel still emits SearchFinished. The status says the windows found before the cancel are
    // kept.
    ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
    EXPECT_FALSE(planner.Searching());
    EXPECT_TRUE(
        In<QLabel>("windowsStatus")->text().startsWith("Cancelled; the windows found before"));
    EXPECT_FALSE(In<QProgressBar>("progress")->isVisible());
    EXPECT_FALSE(In<QPushButton>("cancel")->isVisible());
    EXPECT_TRUE(In<QPushButton>("search")->isEnabled());
    // Escape cancels too, and closing the window ends a search.
    In<QPushButton>("search")->click();
    ASSERT_TRUE(planner.Searching());
    // Escape stops the search but leaves the window open.
    QTest::keyClick(&planner, Qt::Key_Escape);
    ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
    EXPECT_TRUE(planner.isVisible());
    // Closing straight after a start must end that search, with SearchFinished emitted.
    In<QPushButton>("search")->click();
    planner.close();
    ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
    EXPECT_FALSE(planner.Searching());
}

TEST_F(PlannerWindow, DoubleClickSetsTheMainWindowToTheResultsMiddle) {
    OpenPlanner();
    SearchCopernicus();
    const std::vector<planner::TerminatorWindow> expected = CopernicusWindows();
    ASSERT_GE(expected.size(), 2u);
    auto* table = In<QTableWidget>("windowsTable");
    // Recalculated is counted to show that choosing one row sets the main window exactly once.
    QSignalSpy cycles(main_.get(), &TMain::Recalculated);
    const QRect second = table->visualRect(table->model()->index(1, 0));
    // A double-click as the window system delivers it: a click, then the
    // second press as a double-click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    const QDateTime middle =
        plan::LocalDateTimeOf(plan::MiddleJd(expected[1].StartJd, expected[1].EndJd), Berlin());
    EXPECT_EQ(DatePicker(*main_)->date(), middle.date());
    EXPECT_EQ(TimePicker(*main_)->time(), middle.time());
    // The click and the double-click together give one recalculation, not two.
    EXPECT_EQ(cycles.count(), 1);
    EXPECT_EQ(table->currentRow(), 1);
    // Enter on a row does the same.
    table->setFocus();
    // Return acts on the selected row, just as the double-click does, so the count goes up to 2.
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Return);
    const QDateTime first =
        plan::LocalDateTimeOf(plan::MiddleJd(expected[0].StartJd, expected[0].EndJd), Berlin());
    EXPECT_EQ(DatePicker(*main_)->date(), first.date());
    EXPECT_EQ(cycles.count(), 2);
}

TEST_F(PlannerWindow, PictureShowsTheSelectedResultWithTheFeatureMarked) {
    OpenPlanner();
    SearchCopernicus();
    const std::vector<planner::TerminatorWindow> expected = CopernicusWindows();
    auto* view = In<MoonPictureView>("picture");
    ASSERT_TRUE(view->isVisible());
    const QImage picture = view->Picture();
    ASSERT_FALSE(picture.isNull());
    // The marker's ring around the feature's pixel, in the view of the
    // first window's middle.
    const double middle = plan::MiddleJd(expected[0].StartJd, expected[0].EndJd);
    // The frame maps the feature's position (20.08° W, 9.62° N) to a pixel of a picture of the
    // same size, in the north-up view from Berlin at that midpoint.
    const moon_view::ViewFrame frame(
        plan::PlannedView(middle, {13.4, 52.5}, moon_view::Orientation::NorthUp), picture.size());
    const moon_view::PicturePoint copernicus = frame.ToPicture({-20.0786, 9.6209});
    ASSERT_TRUE(copernicus.Visible);
    const double ring = moon_view::MarkerRingRadius(picture.width());
    const QColor marker = moon_view::RenderOptions().MarkerColour;
    int onRing = 0;
    // Samples are taken every 10° round the ring. Blue may differ by up to 60, against 40 for red
    // and green. At least 27 of the 36 samples must match, so up to 9 may miss.
    constexpr int kSamples = 36;
    for (int k = 0; k < kSamples; ++k) {
        const double a = 2.0 * std::numbers::pi * k / kSamples;
        // floor picks the pixel whose square holds the point on the ring.
        const QPoint p(static_cast<int>(std::floor(copernicus.Pixel.x() + ring * std::cos(a))),
                       static_cast<int>(std::floor(copernicus.Pixel.y() + ring * std::sin(a))));
        const QColor c = picture.pixelColor(p);
        onRing += std::abs(c.red() - marker.red()) < 40 &&
                  std::abs(c.green() - marker.green()) < 40 &&
                  std::abs(c.blue() - marker.blue()) < 60;
    }
    EXPECT_GE(onRing, kSamples * 3 / 4);
    EXPECT_TRUE(In<QLabel>("pictureCaption")
                    ->text()
                    .startsWith("Copernicus at " + plan::LocalMinuteText(middle, Berlin())));
    // Another orientation draws another picture.
    In<QComboBox>("orientation")->setCurrentIndex(2);
    // Choosing index 2 redraws the picture at once, with no further search.
    EXPECT_NE(view->Picture(), picture);
}

TEST_F(PlannerWindow, ExportWritesTheFilesAndCopyTheText) {
    TPlanner& planner = OpenPlanner();
    SearchCopernicus();
    const std::size_t count = CopernicusWindows().size();
    const QString csv = dir_.filePath(QStringLiteral("copernicus.csv"));
    const QString ics = dir_.filePath(QStringLiteral("copernicus.ics"));
    // Through the buttons and their file dialogs.
    for (const auto& [button, path] :
         {std::pair{"windowsExportCsv", csv}, std::pair{"windowsExportICalendar", ics}}) {
        // The callback picks the path and accepts the file dialog, so the file is written while
        // click() is still running.
        ModalWatcher watcher([&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                files->selectFile(path);
                static_cast<QDialog*>(files)->accept();  // the dialog's OK
            }
        });
        In<QPushButton>(button)->click();
        // Exactly one dialog per button, so a successful export shows no message afterwards.
        ASSERT_EQ(watcher.Seen().size(), 1u) << button;
    }
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // trimmed() drops the final newline, leaving one header line plus one line per window.
    const QList<QByteArray> lines = csvFile.readAll().trimmed().split('\n');
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(count + 1));
    EXPECT_TRUE(lines.front().startsWith("start,end,sun_height_start_deg"));
    QFile icsFile(ics);
    ASSERT_TRUE(icsFile.open(QIODevice::ReadOnly));
    const QByteArray calendar = icsFile.readAll();
    // The calendar uses CRLF line ends and holds one event per window.
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(calendar.count("BEGIN:VEVENT"), static_cast<qsizetype>(count));

    // A file that cannot be written is said, and nothing is left behind.
    const QString nowhere = dir_.filePath(QStringLiteral("no-such-folder/copernicus.csv"));
    ModalWatcher watcher;
    // Export is called directly with a folder that does not exist. It returns false and shows one
    // message box, which the watcher closes.
    EXPECT_FALSE(planner.Export(TPlanner::List::Windows, plan::PlanFormat::Csv, nowhere));
    ASSERT_EQ(watcher.MessageTexts().size(), 1u);
    EXPECT_TRUE(watcher.MessageTexts()[0].startsWith("The file "));
    EXPECT_FALSE(QFile::exists(nowhere));

    In<QPushButton>("windowsCopy")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Copernicus at sunrise: the Sun 0° to 6° over it"));
    // The copied text begins with the heading and has count + 4 newlines in all.
    EXPECT_EQ(copied.count('\n'), static_cast<qsizetype>(count + 4));
}

TEST_F(PlannerWindow, TonightTabFillsItsList) {
    OpenPlanner();
    const QDateTime now(QDate(2026, 2, 26), QTime(17, 0), Berlin());
    In<QTabWidget>("tabs")->setCurrentIndex(1);
    const auto* table = In<QTableWidget>("tonightTable");
    // The planner's own list for the same night and place.
    plan::TonightQuery query;
    query.Place = {13.4, 52.5};
    query.Zone = Berlin();
    const planner::TonightList list = planner::FindTonight(
        planner::LunarFeatureCatalogue().Features(), plan::TonightSearchOf(query, now));
    ASSERT_FALSE(list.Features.empty());
    ASSERT_EQ(table->rowCount(), static_cast<int>(list.Features.size()));
    EXPECT_EQ(table->item(0, 0)->text(), QString::fromStdString(list.Features[0].Feature->Name));
    // The night picker starts at the date of the fixed instant.
    EXPECT_EQ(In<QDateEdit>("night")->date(), QDate(2026, 2, 26));
    EXPECT_TRUE(In<QLabel>("tonightStatus")
                    ->text()
                    .startsWith(QStringLiteral("%1 features: the Sun 0° to 6° over the feature")
                                    .arg(list.Features.size())));
    // A larger smallest size lists again, at once, fewer features.
    In<QDoubleSpinBox>("minDiameter")->setValue(100.0);
    EXPECT_LT(table->rowCount(), static_cast<int>(list.Features.size()));
    EXPECT_GT(table->rowCount(), 0);
    // The picture follows the list's selection, the feature named.
    EXPECT_TRUE(
        In<QLabel>("pictureCaption")->text().startsWith(table->item(0, 0)->text() + " at "));
    // And a row sets the main window to its instant, as a window's row does.
    QSignalSpy cycles(main_.get(), &TMain::Recalculated);
    // tonightShow sets the main window from the selected row, with one recalculation.
    In<QPushButton>("tonightShow")->click();
    EXPECT_EQ(cycles.count(), 1);
}

}  // namespace
}  // namespace app_test
