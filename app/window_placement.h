// Where the main window opens on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window's top-left corner: `designed` when a window of `size` placed
// there lies wholly inside `available` (the screen less its panels), else the
// place that centres it on `available`. A window larger than the screen is
// centred too, so that its middle, where the lines are, can be seen.
QPoint OpeningPosition(QPoint designed, QSize size, const QRect& available);
