// Takes pictures of the settings dialog and the About box as a real display
// shows them (run under Xvfb): dialog_screenshots OUTPUT_FOLDER writes
// settings.png, settings-warning.png (a latitude beyond 90 degrees) and
// about.png there.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "dialogs/about.h"
#include "dialogs/prefs.h"
#include "platform/display_preferences.h"
#include "platform/user_format_settings.h"

namespace {

// What the screen shows inside the dialog's client area.
bool Capture(QDialog& dialog, const QString& file) {
    // Returns false when the window is never exposed or the file cannot be written. The grab
    // covers the client area alone, from its top-left corner on the screen, so the frame is left
    // out.
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        return false;
    }
    // Gives the window time to paint before the screen is read.
    QTest::qWait(300);
    const QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
    const QPixmap shot =
        dialog.screen()->grabWindow(0, origin.x(), origin.y(), dialog.width(), dialog.height());
    // Hidden before the next dialog is shown, so no two dialogs overlap in a picture.
    dialog.hide();
    return shot.save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    // Checked after QApplication is built, since its constructor removes the Qt options it
    // recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // Both settings dialogs point at one preference file in a temporary folder, which is deleted
    // when the program ends.
    QTemporaryDir store;

    platform::DisplayPreferences prefs{platform::kDefaultIntegerDegrees,
                                       platform::kDefaultLongitude, platform::kDefaultLatitude};
    TUserPrefs settings(prefs, platform::ReadUserFormatSettings(QLocale(QStringLiteral("en_US"))),
                        store.filePath(QStringLiteral("Selvar.ini")));
    // A latitude of 95 puts the place off the globe, which makes the dialog show its warning line.
    platform::DisplayPreferences offTheGlobe{true, 13.4, 95.0};
    TUserPrefs warning(offTheGlobe,
                       platform::ReadUserFormatSettings(QLocale(QStringLiteral("en_US"))),
                       store.filePath(QStringLiteral("Selvar.ini")));
    TAboutBox about;
    // && stops at the first failed picture, so no later picture is taken.
    const bool ok = Capture(settings, output.filePath(QStringLiteral("settings.png"))) &&
                    Capture(warning, output.filePath(QStringLiteral("settings-warning.png"))) &&
                    Capture(about, output.filePath(QStringLiteral("about.png")));
    if (!ok) {
        std::fprintf(stderr, "dialog_screenshots: could not take the pictures\n");
        return 1;
    }
    return 0;
}
