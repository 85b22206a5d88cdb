// Takes the pictures of the main window for the documentation as a real
// display shows them (run under Xvfb on a 1280 x 1024 screen):
//   main_window_screenshots OUTPUT_FOLDER
// writes zone-ru-berlin.png and zone-de-los-angeles.png (the zone line
// shortened, its whole text in the tool tip), dark-about.png (a dark palette
// with the About box), night-vision.png (with the About box),
// night-vision-details.png (the Details window follows it) and zoom-200.png.
// Each window has a preference store of its own and a fixed clock, so the
// pictures do not depend on this machine.
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/details_window.h"
#include "app/lunar.h"
#include "dialogs/about.h"
#include "platform/application.h"
#include "platform/night_vision.h"
#include "platform/registry_key.h"

namespace {

struct Scene {
    const char* Locale;
    const char* Zone;
    double Longitude;
    double Latitude;
};

QByteArray DoubleBytes(double value) {
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);  // little-endian machines
    return bytes;
}

// A window of its own: the scene's locale (also for the zone's name), zone
// and place, the clock at 21:30 local time on 2 December 2026.
std::unique_ptr<TMain> OpenWindow(const Scene& scene, const QTemporaryDir& store) {
    QLocale::setDefault(QLocale(QString::fromLatin1(scene.Locale)));
    const QString path = store.filePath(QStringLiteral("Selvar.ini"));
    {
        platform::RegistryKey key(path);
        key.WriteAll(
            {platform::BinaryValue(QStringLiteral("Longitude"), DoubleBytes(scene.Longitude)),
             platform::BinaryValue(QStringLiteral("Latitude"), DoubleBytes(scene.Latitude))});
    }
    MainServices services;
    services.Zone = QTimeZone(scene.Zone);
    services.Locale = QLocale(QString::fromLatin1(scene.Locale));
    services.RegistryPath = path;
    // The clock gives an instant: 21:30 on the wall clocks of the scene's zone.
    services.Now = [zone = services.Zone] {
        return QDateTime(QDate(2026, 12, 2), QTime(21, 30), zone);
    };
    auto window = std::make_unique<TMain>(services);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "the main window did not show\n");
    }
    return window;
}

// What the screen shows over the given widgets, with a margin.
bool Capture(const QList<QWidget*>& shown, const QString& file) {
    QTest::qWait(400);
    QRect area;
    for (const QWidget* widget : shown) {
        area |= widget->frameGeometry();
    }
    area.adjust(-8, -8, 8, 8);
    QScreen* screen = QGuiApplication::primaryScreen();
    area &= screen->geometry();
    const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const bool saved = shot.save(file);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(file),
                shot.width(), shot.height());
    return saved;
}

// The zone line shortened, and its tool tip as a pause of the mouse shows it.
bool ZoneWithToolTip(const Scene& scene, const QString& file) {
    QTemporaryDir store;
    const auto window = OpenWindow(scene, store);
    auto* zone = window->findChild<QLabel*>(QStringLiteral("lblLocalTime"));
    const QPoint at(zone->width() - 12, zone->height() / 2);
    QHelpEvent hover(QEvent::ToolTip, at, zone->mapToGlobal(at));
    QCoreApplication::sendEvent(zone, &hover);
    QTest::qWait(300);
    QList<QWidget*> shown{window.get()};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel")) {
            shown << top;
        }
    }
    return Capture(shown, file);
}

QPalette DarkPalette() {
    QPalette dark;
    const struct {
        QPalette::ColorRole Role;
        QColor Colour;
    } roles[] = {
        {QPalette::Window, {0x2b, 0x2b, 0x2b}},
        {QPalette::WindowText, {0xe6, 0xe6, 0xe6}},
        {QPalette::Base, {0x1e, 0x1e, 0x1e}},
        {QPalette::AlternateBase, {0x33, 0x33, 0x33}},
        {QPalette::Text, {0xe6, 0xe6, 0xe6}},
        {QPalette::Button, {0x3a, 0x3a, 0x3a}},
        {QPalette::ButtonText, {0xe6, 0xe6, 0xe6}},
        {QPalette::Highlight, {0x2a, 0x82, 0xda}},
        {QPalette::HighlightedText, {0xff, 0xff, 0xff}},
        {QPalette::Light, {0x55, 0x55, 0x55}},
        {QPalette::Midlight, {0x44, 0x44, 0x44}},
        {QPalette::Mid, {0x30, 0x30, 0x30}},
        {QPalette::Dark, {0x1a, 0x1a, 0x1a}},
        {QPalette::Shadow, {0x00, 0x00, 0x00}},
    };
    for (const auto& role : roles) {
        dark.setColor(role.Role, role.Colour);
    }
    return dark;
}

// The main window and the About box beside it, in night vision if asked.
bool WithAboutBox(const Scene& scene, bool nightVision, const QString& file) {
    QTemporaryDir store;
    const auto window = OpenWindow(scene, store);
    if (nightVision) {
        window->ToggleNightVision();
    }
    TAboutBox about(window.get());
    about.move(window->frameGeometry().right() + 16, window->y());
    about.show();
    if (!QTest::qWaitForWindowExposed(&about)) {
        std::fprintf(stderr, "the About box did not show\n");
    }
    return Capture({window.get(), &about}, file);
}

}  // namespace

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: main_window_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const Scene berlin{"ru_RU", "Europe/Berlin", 13.4, 52.5};
    const Scene losAngeles{"de_DE", "America/Los_Angeles", -118.24, 34.05};
    const Scene london{"en_GB", "Europe/London", -0.1, 51.5};
    bool ok = ZoneWithToolTip(berlin, output.filePath(QStringLiteral("zone-ru-berlin.png")));
    ok = ZoneWithToolTip(losAngeles, output.filePath(QStringLiteral("zone-de-los-angeles.png"))) &&
         ok;

    const QPalette day = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    ok = WithAboutBox(london, false, output.filePath(QStringLiteral("dark-about.png"))) && ok;
    QApplication::setPalette(day);

    ok = WithAboutBox(london, true, output.filePath(QStringLiteral("night-vision.png"))) && ok;
    {
        QTemporaryDir store;
        const auto window = OpenWindow(london, store);
        window->ToggleNightVision();
        // The Details window is wide: both go to the left edge, one above
        // the other.
        window->move(16, 16);
        window->ShowDetails();
        TDetails* details = window->Details();
        details->move(16, window->frameGeometry().bottom() + 16);
        if (!QTest::qWaitForWindowExposed(details)) {
            std::fprintf(stderr, "the Details window did not show\n");
        }
        ok = Capture({window.get(), details},
                     output.filePath(QStringLiteral("night-vision-details.png"))) &&
             ok;
    }
    platform::NightVision::Instance().SetEnabled(false);

    {
        QTemporaryDir store;
        const auto window = OpenWindow(london, store);
        for (int step = 0; step < 4; ++step) {
            window->ZoomIn();
        }
        ok = Capture({window.get()}, output.filePath(QStringLiteral("zoom-200.png"))) && ok;
    }
    return ok ? 0 : 1;
}
