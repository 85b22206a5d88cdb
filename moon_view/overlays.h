// Lines and labels drawn over the picture of the Moon: the terminator, a
// selenographic grid and a feature marker. Only what lies on the hemisphere
// facing the observer is drawn; a line that passes behind the limb ends on it.
// The marker's label needs a QGuiApplication for its font.
#pragma once

#include <QColor>
#include <QImage>

#include "moon_view/render_options.h"
#include "moon_view/view_frame.h"

namespace moon_view {

// The great circle where the Sun's centre stands on the horizon.
void DrawTerminatorLine(QImage& picture, const ViewFrame& frame, QColor colour);

// Meridians and parallels every stepDegrees (> 0), from longitude 0 and the
// equator.
void DrawGrid(QImage& picture, const ViewFrame& frame, double stepDegrees, QColor colour);

// A ring around the feature with its name beside it. Draws nothing and
// returns false when the feature lies on the far side.
bool DrawMarker(QImage& picture, const ViewFrame& frame, const FeatureMarker& marker,
                QColor colour);

// The ring's radius in pixels for a picture of this width.
double MarkerRingRadius(int pictureWidth);

}  // namespace moon_view
