// The About box's picture of the full Moon, drawn by the program itself.
#pragma once

#include <QImage>

namespace About {

inline constexpr int kMoonPictureWidth = 81;
inline constexpr int kMoonPictureHeight = 90;

// A grey-scale (QImage::Format_Grayscale8) picture of the full Moon of
// kMoonPictureWidth x kMoonPictureHeight pixels: a bright disk darkened
// towards the limb, with the dark maria and a few bright rayed craters, on a
// near-black sky. The same picture every time.
QImage MakeMoonPicture();

}  // namespace About
