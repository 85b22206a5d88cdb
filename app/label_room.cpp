/*
 * Measures how far a label may grow to the right among its parent's direct children, so that its
 * text can be elided before it reaches a neighbour.
 */
#include "app/label_room.h"

#include <QWidget>
#include <algorithm>

int RoomRightOf(const QWidget* label, int rowHeight, int gap) {
    const QWidget* parent = label->parentWidget();
    int right = parent->width();
    const int top = label->y();
    const int bottom = top + rowHeight;
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only siblings that start right of the label count; one at the same left edge or further
        // left never limits it.
        if (other == label || other->isWindow() || other->x() <= label->x()) {
            continue;
        }
        const bool sharesRow = other->y() < bottom && other->y() + other->height() > top;
        if (sharesRow) {
            right = std::min(right, other->x() - gap);
        }
    }
    return std::max(0, right - label->x());
}
