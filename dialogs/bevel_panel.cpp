#include "dialogs/bevel_panel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace dialogs {

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) {
    // The two bevels take two pixels on each side.
    setContentsMargins(2, 2, 2, 2);
}

void BevelPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect outer = rect();
    qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
    qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}

}  // namespace dialogs
