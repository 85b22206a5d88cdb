// How wide a line of the main window may grow before it would run into the
// next control or out of the window.
#pragma once

class QWidget;

// Pixels from the label's left edge to the nearest control on its right that
// shares its row (its top and `rowHeight` pixels down), less `gap`, or to its
// parent's right edge when no control stands there. Windows (pop-ups, the
// help window) are no neighbours.
int RoomRightOf(const QWidget* label, int rowHeight, int gap);
