// The application object: gives every window the program's icon, catches an
// exception that escapes an event handler, shows it in a message box and lets
// the program go on.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The default error box: a plain message box with an OK button.
    static void ShowException(const std::exception& error);
};

}  // namespace platform
