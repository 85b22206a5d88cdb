#include "dialogs/moon_picture.h"

#include "moon_view/render.h"

namespace About {

QImage MakeMoonPicture() {
    // The default geometry is a full Moon seen square on, north up.
    const moon_view::ViewGeometry fullMoon;
    return moon_view::RenderMoon(fullMoon, QSize(kMoonPictureWidth, kMoonPictureHeight))
        .convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace About
