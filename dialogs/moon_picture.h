// The About box's picture of the full Moon, made from the Moon map.
#pragma once

#include <QImage>

namespace About {

inline constexpr int kMoonPictureWidth = 81;
inline constexpr int kMoonPictureHeight = 90;

// A grey-scale (QImage::Format_Grayscale8) picture of the full Moon of
// kMoonPictureWidth x kMoonPictureHeight pixels, rendered from the albedo map
// with north up and no libration, on a black sky. The same picture every time.
QImage MakeMoonPicture();

}  // namespace About
