/*
 * Picks the main window's top-left corner when it opens.
 */
#include "app/window_placement.h"

QPoint OpeningPosition(QPoint designed, QSize size, const QRect& available) {
    if (available.contains(QRect(designed, size))) {
        return designed;
    }
    // The available area's centre less the window's own centre gives the corner that centres it.
    return available.center() - QRect(QPoint(0, 0), size).center();
}
