/*
 * Scales design rectangles and lengths by a zoom factor, rounding each edge to whole pixels.
 * DesignGeometry records controls' geometry once and reapplies it scaled on each Apply.
 */
#include "app/design_geometry.h"

#include <cmath>

int Scaled(int design, double factor) {
    return static_cast<int>(std::lround(design * factor));
}

QRect ScaledRect(const QRect& design, double factor) {
    const int left = Scaled(design.x(), factor);
    const int top = Scaled(design.y(), factor);
    // Far edges are scaled from the design's edges: x 10, width 15 at 1.5 gives left 15 and right
    // lround(37.5) = 38, width 23. A neighbour that starts at 25 gets left 38, so the two still
    // touch.
    const int right = Scaled(design.x() + design.width(), factor);
    const int bottom = Scaled(design.y() + design.height(), factor);
    return QRect(left, top, right - left, bottom - top);
}

void DesignGeometry::Remember(QWidget* control) {
    places_.push_back({control, control->geometry()});
}

void DesignGeometry::Apply(double factor) const {
    for (const Place& place : places_) {
        // A QPointer becomes null when its control is destroyed, and such places are skipped.
        if (!place.Control.isNull()) {
            place.Control->setGeometry(ScaledRect(place.Design, factor));
        }
    }
}
