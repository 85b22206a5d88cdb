// Closes every modal dialog or message box that opens while it lives and
// records what each one was, so that a test can run a handler that shows one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace app_test {

struct SeenDialog {
    QString ClassName;  // e.g. "QMessageBox", "TAboutBox"
    QString Text;       // a message box's text, else the window title
};

class ModalWatcher : public QObject {
  public:
    // `whileOpen` runs once for each dialog before it is closed.
    explicit ModalWatcher(std::function<void(QWidget*)> whileOpen = {});

    const std::vector<SeenDialog>& Seen() const { return seen_; }
    // The texts of the message boxes seen, in order.
    std::vector<QString> MessageTexts() const;

  private:
    void CloseOpenDialog();

    std::function<void(QWidget*)> whileOpen_;
    std::vector<SeenDialog> seen_;
    QTimer poll_;
};

}  // namespace app_test
