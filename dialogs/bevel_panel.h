// A panel framed by a lowered outer and a raised inner bevel, one pixel each.
#pragma once

#include <QFrame>

namespace dialogs {

class BevelPanel : public QFrame {
    Q_OBJECT
  public:
    explicit BevelPanel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dialogs
