// A label that reports a double-click on it.
#pragma once

#include <QLabel>

namespace dialogs {

class DoubleClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void DoubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace dialogs
