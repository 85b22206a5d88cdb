// Program start: --help and --version are answered at once, without a
// display; otherwise the application object, its name, and the main window.
#include <cstdio>

#include "app/lunar.h"
#include "app/program_options.h"
#include "platform/application.h"
#include "platform/system_time_zone.h"
#include "selvar_identity.h"

int main(int argc, char** argv) {
    switch (ProgramRequestOf(argc, argv)) {
        case ProgramRequest::PrintHelp:
            std::fputs(ProgramUsage().c_str(), stdout);
            return 0;
        case ProgramRequest::PrintVersion:
            std::fputs(ProgramVersionText().c_str(), stdout);
            return 0;
        case ProgramRequest::OpenWindow:
            break;
    }
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    QApplication::setApplicationVersion(QLatin1String(kSelvarVersion));
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(kSelvarAppId));
    MainServices services;
    const platform::SystemTimeZone system = platform::ReadSystemTimeZone();
    services.Zone = system.Zone;
    services.ZoneNotice = system.Problem;
    TMain window(services);
    window.show();
    return QApplication::exec();
}
