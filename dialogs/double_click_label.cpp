/*
 * Left-button double-clicks emit DoubleClicked and are consumed; other buttons go on to QLabel's
 * ordinary handling.
 */
#include "dialogs/double_click_label.h"

#include <QMouseEvent>

namespace dialogs {

void DoubleClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit DoubleClicked();
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace dialogs
