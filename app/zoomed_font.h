// The font of a window of its own (the Details, the Planner) at the main
// window's zoom.
#pragma once

#include <QFont>

class QWidget;

// The application's font for `window` grown by `factor`, in pixels when the
// font is set in pixels, else in points. A window does not take its parent's
// font, so the zoom starts from the application's, never from the font the
// window already has.
QFont ZoomedApplicationFont(const QWidget* window, double factor);
