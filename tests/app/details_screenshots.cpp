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

namespace {

// What the screen shows inside the window's client area.
bool Capture(QWidget& window, const QString& file) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QTest::qWait(500);
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QPixmap shot =
        window.screen()->grabWindow(0, origin.x(), origin.y(), window.width(), window.height());
    return shot.save(file);
}

// A dark theme as a desktop gives it: the palette's roles, nothing else.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(60, 110, 190));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    return dark;
}

}  // namespace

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
    services.Now = [] { return QDateTime(QDate(2026, 3, 26), QTime(20, 30, 0)); };
    TMain main(services);
    main.move(20, 20);
    main.show();
    main.ShowDetails();
    TDetails& details = *main.Details();
    details.move(20, 360);
    details.findChild<QLineEdit*>(QStringLiteral("ecFeature"))->setText(QStringLiteral("Tycho"));
    details.MarkFeature(QStringLiteral("Tycho"));

    bool ok = Capture(details, output.filePath(QStringLiteral("details-light.png")));
    QApplication::setPalette(DarkPalette());
    ok = ok && Capture(details, output.filePath(QStringLiteral("details-dark.png")));
    if (!ok) {
        std::fprintf(stderr, "details_screenshots: could not take the pictures\n");
        return 1;
    }
    return 0;
}
