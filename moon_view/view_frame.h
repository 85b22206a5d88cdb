// The orthographic projection of the Moon's face into a picture, both ways:
// from a selenographic point to its pixel and from a pixel back to the
// surface. The renderer, the overlays, a marker or a tooltip share it.
//
// The projection is centred on the sub-observer point, turned by the axis
// angle so that celestial north is up (east to the left, as the sky shows
// it), then turned or mirrored for the chosen orientation. The disc fills 90%
// of the picture's width, centred.
#pragma once

#include <QPointF>
#include <QSize>
#include <optional>

#include "moon_view/vector3.h"
#include "moon_view/view_geometry.h"

namespace moon_view {

// The disc's diameter as a fraction of the picture's width.
inline constexpr double kDiscWidthFraction = 0.9;

// The largest width or height of a picture, in pixels.
inline constexpr int kMaxPictureSide = 16384;

// A point of the surface: selenographic longitude (east positive) and
// latitude, degrees.
struct Selenographic {
    double Longitude = 0.0;
    double Latitude = 0.0;
};

// Where a surface point falls in the picture. Picture coordinates run right
// and down from the top-left corner; the pixel (i, j) covers [i, i+1) x
// [j, j+1), so its centre is (i + 0.5, j + 0.5).
struct PicturePoint {
    QPointF Pixel;
    bool Visible = false;  // on the hemisphere that faces the observer
};

class ViewFrame {
  public:
    // Throws std::invalid_argument for a bad geometry (see CheckViewGeometry)
    // or a size outside 1..kMaxPictureSide on either side.
    ViewFrame(const ViewGeometry& geometry, QSize size);

    QSize Size() const { return size_; }
    QPointF Centre() const { return centre_; }
    double Radius() const { return radius_; }  // pixels

    PicturePoint ToPicture(Selenographic point) const;

    // The surface point seen at a picture position, if it lies on the disc.
    std::optional<Selenographic> ToSurface(QPointF pixel) const;

    // Unit vectors of the Moon's body frame. A point of the disc at (x, y) in
    // radii from the centre (x to the right, y up) is the surface direction
    // x * Right() + y * Up() + sqrt(1 - x² - y²) * TowardObserver().
    Vector3 Right() const { return right_; }
    Vector3 Up() const { return up_; }
    Vector3 TowardObserver() const { return observer_; }
    Vector3 TowardSun() const { return sun_; }

  private:
    QSize size_;
    QPointF centre_;
    double radius_ = 0.0;
    Vector3 right_;
    Vector3 up_;
    Vector3 observer_;
    Vector3 sun_;
};

}  // namespace moon_view
