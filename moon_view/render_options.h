// What the picture of the Moon shows besides the lit surface.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "moon_view/view_frame.h"

namespace moon_view {

// A named point of the surface, ringed and labelled in the picture.
struct FeatureMarker {
    QString Name;
    Selenographic Position;
};

struct RenderOptions {
    // The night side's brightness as a fraction of full sunlight on the same
    // ground, 0..1.
    double Earthshine = 0.06;

    // A thin line along the terminator, where the Sun's centre is on the horizon.
    bool TerminatorLine = false;

    // Degrees between the lines of a selenographic grid of meridians and
    // parallels, 1..90; 0 draws no grid.
    double GridStep = 0.0;

    std::optional<FeatureMarker> Marker;

    QColor Sky = QColor(0, 0, 0);
    QColor TerminatorColour = QColor(255, 150, 60, 220);
    QColor GridColour = QColor(110, 170, 255, 130);
    QColor MarkerColour = QColor(255, 215, 64);
};

}  // namespace moon_view
