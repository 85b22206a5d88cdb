// Takes pictures of the Planner window as a real display shows them (run
// under Xvfb): planner_screenshots OUTPUT_FOLDER writes planner-windows.png
// (Copernicus at sunrise from Berlin over 2026) and planner-tonight.png (the
// list of the night of 26 February 2026, a waxing Moon) there, and
// planner-night.png (that list in night vision), planner-dark.png (that list
// in a dark desktop palette), and planner-zoom-200.png (the windows at 200 %).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cstdio>

#include "app/lunar.h"
#include "app/planner_window.h"
#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "screenshot_support.h"

// Returns 2 for wrong usage. Returns 1 when the search times out or any picture fails. Because &&
// short-circuits, no picture is taken after the first failure.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 2) {
        std::fprintf(stderr, "usage: planner_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // The temporary folder holds the settings file, so each run starts from only the place saved
    // below and leaves nothing behind.
    QTemporaryDir store;

    MainServices services;
    services.Zone = QTimeZone("Europe/Berlin");
    services.Locale = QLocale(QStringLiteral("en_GB"));
    services.RegistryPath = store.filePath(QStringLiteral("Selvar.ini"));
    // The clock is pinned to 17:00 Berlin time on 26 February 2026, so every run gets the same
    // night list and the same results.
    services.Now = [zone = services.Zone] {
        return QDateTime(QDate(2026, 2, 26), QTime(17, 0, 0), zone);
    };
    {
        // The key lives in its own block, so it is out of scope before TMain opens the same
        // settings path.
        platform::RegistryKey key(services.RegistryPath);
        platform::DisplayPreferences berlin;
        berlin.Longitude = 13.4;
        berlin.Latitude = 52.5;
        platform::SaveDisplayPreferences(key, berlin);
    }
    TMain main(services);
    main.move(20, 20);
    main.show();
    main.ShowPlanner();
    TPlanner& planner = *main.Planner();
    planner.move(20, 20);
    planner.findChild<QLineEdit*>(QStringLiteral("feature"))->setText(QStringLiteral("Copernicus"));
    // The spy is attached before Search() so that a finish signalled during the call is still
    // counted. Waiting gives up after 60 seconds.
    QSignalSpy finished(&planner, &TPlanner::SearchFinished);
    planner.Search();
    if (!finished.wait(60000)) {
        std::fprintf(stderr, "planner_screenshots: the search did not end\n");
        return 1;
    }
    bool ok = screenshots::Capture(planner, output.filePath(QStringLiteral("planner-windows.png")));
    planner.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(1);
    ok =
        ok && screenshots::Capture(planner, output.filePath(QStringLiteral("planner-tonight.png")));
    // Night vision is toggled on for one picture and off again, so the dark-palette picture is
    // taken in normal colours.
    main.ToggleNightVision();
    ok = ok && screenshots::Capture(planner, output.filePath(QStringLiteral("planner-night.png")));
    main.ToggleNightVision();
    // The light palette is kept so it can be restored, and the zoomed picture is taken without the
    // dark colours.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(screenshots::DarkPalette());
    ok = ok && screenshots::Capture(planner, output.filePath(QStringLiteral("planner-dark.png")));
    QApplication::setPalette(light);
    // Four ZoomIn steps reach the 200 % of the file name. Tab 0 brings back the windows list for
    // that picture.
    for (int step = 0; step < 4; ++step) {
        main.ZoomIn();
    }
    planner.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(0);
    ok = ok &&
         screenshots::Capture(planner, output.filePath(QStringLiteral("planner-zoom-200.png")));
    if (!ok) {
        std::fprintf(stderr, "planner_screenshots: could not take the pictures\n");
        return 1;
    }
    return 0;
}
