// Takes pictures of the Details window as a real display shows them (run
// under Xvfb): details_screenshots OUTPUT_FOLDER writes details-light.png and
// details-dark.png there, the window at 26 March 2026, 20:30 in California
// (the default place), a gibbous Moon high in the south, Tycho marked.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cstdio>

#include "app/details_window.h"
#include "app/lunar.h"
#include "screenshot_support.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 2) {
        std::fprintf(stderr, "usage: details_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir store;

    MainServices services;
    services.Zone = QTimeZone("America/Los_Angeles");
    services.Locale = QLocale(QStringLiteral("en_US"));
    services.RegistryPath = store.filePath(QStringLiteral("Selvar.ini"));
    // The clock gives an instant: 20:30 on the wall clocks of the window's zone.
    services.Now = [zone = services.Zone] {
        return QDateTime(QDate(2026, 3, 26), QTime(20, 30, 0), zone);
    };
    TMain main(services);
    main.move(20, 20);
    main.show();
    main.ShowDetails();
    TDetails& details = *main.Details();
    details.move(20, 360);
    details.findChild<QLineEdit*>(QStringLiteral("ecFeature"))->setText(QStringLiteral("Tycho"));
    details.MarkFeature(QStringLiteral("Tycho"));

    bool ok = screenshots::Capture(details, output.filePath(QStringLiteral("details-light.png")));
    QApplication::setPalette(screenshots::DarkPalette());
    ok = ok && screenshots::Capture(details, output.filePath(QStringLiteral("details-dark.png")));
    if (!ok) {
        std::fprintf(stderr, "details_screenshots: could not take the pictures\n");
        return 1;
    }
    return 0;
}
