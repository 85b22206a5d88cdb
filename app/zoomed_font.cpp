/*
 * Scales the application font for one window by a zoom factor, keeping the unit it was set in.
 */
#include "app/zoomed_font.h"

#include <QApplication>
#include <cmath>

QFont ZoomedApplicationFont(const QWidget* window, double factor) {
    QFont zoomed = QApplication::font(window);
    // A font sized in points reports pixelSize -1, so only a font set in pixels takes this branch;
    // pixels round to whole ones.
    if (zoomed.pixelSize() > 0) {
        zoomed.setPixelSize(static_cast<int>(std::lround(zoomed.pixelSize() * factor)));
    } else {
        zoomed.setPointSizeF(zoomed.pointSizeF() * factor);
    }
    return zoomed;
}
