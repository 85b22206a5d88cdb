#include "platform/application.h"

#include <QMessageBox>

#include "platform/program_icon.h"

namespace platform {

// The Moon is the icon of every window of the program: the main window, the
// dialogs, the message boxes and the help.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(ProgramIcon());
}

// Every event of the program passes here, so this is the one place where an
// exception escaping a handler is caught: it is shown and the event loop goes
// on with the next event.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

void Application::ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                    QString::fromUtf8(error.what()), QMessageBox::Ok, QApplication::activeWindow());
    // The message is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace platform
