// The picture of the Moon's face at an instant: the albedo map in orthographic
// projection, lit by the Sun, with the night side in earthshine, and the
// optional terminator line, grid and feature marker on top.
#pragma once

#include <QImage>
#include <QSize>

#include "moon_view/moon_map.h"
#include "moon_view/render_options.h"
#include "moon_view/view_frame.h"
#include "moon_view/view_geometry.h"

namespace moon_view {

// A picture (QImage::Format_RGB32) of frame.Size() from the given map; the
// surface is grey, the sky and the overlays have the options' colours.
// Throws std::invalid_argument for options out of range (earthshine outside
// 0..1, a grid step other than 0 or 1..90).
QImage RenderMoon(const MoonMap& map, const ViewFrame& frame, const RenderOptions& options = {});

// The same from the program's own map. Throws std::invalid_argument also for
// a bad geometry or size (see ViewFrame).
QImage RenderMoon(const ViewGeometry& geometry, QSize size, const RenderOptions& options = {});

}  // namespace moon_view
