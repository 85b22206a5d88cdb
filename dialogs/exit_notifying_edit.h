// An edit box that tells when the user moves the focus out of it (mouse,
// Tab, Shift+Tab or an access key), whether or not its text changed.
// Switching to another window, a pop-up menu or the box being destroyed
// does not count: the focus is still the box's within its dialog.
#pragma once

#include <QLineEdit>

namespace dialogs {

class ExitNotifyingEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

    // Why the focus last left the box.
    Qt::FocusReason LastExitReason() const { return lastExitReason_; }

  signals:
    void Exited();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Qt::FocusReason lastExitReason_ = Qt::OtherFocusReason;
};

}  // namespace dialogs
