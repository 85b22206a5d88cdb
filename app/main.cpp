// Program start: the application object, its name, and the main window. The
// program takes no command line.
#include "app/lunar.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    TMain window;
    window.show();
    return QApplication::exec();
}
