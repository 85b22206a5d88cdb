#include "moon_view/view_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace moon_view {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

void CheckSize(QSize size) {
    const auto fits = [](int side) { return side >= 1 && side <= kMaxPictureSide; };
    if (!fits(size.width()) || !fits(size.height())) {
        throw std::invalid_argument("Moon picture: a size of " + std::to_string(size.width()) +
                                    " x " + std::to_string(size.height()) +
                                    " pixels lies outside 1.." + std::to_string(kMaxPictureSide));
    }
}

// The angle by which the orientation turns the north-up picture,
// counter-clockwise, in degrees. A direction at position angle θ (from north
// through east) points θ counter-clockwise from up in the north-up picture,
// so turning by -q brings the zenith, at position angle q, to the top.
double PictureTurn(const ViewGeometry& geometry) {
    switch (geometry.View) {
        case Orientation::SouthUp:
            return 180.0;
        case Orientation::ZenithUp:
            return -geometry.ParallacticAngle;
        case Orientation::NorthUp:
        case Orientation::Mirror:
            break;
    }
    return 0.0;
}

}  // namespace

ViewFrame::ViewFrame(const ViewGeometry& geometry, QSize size) : size_(size) {
    CheckViewGeometry(geometry);
    CheckSize(size);
    centre_ = QPointF(size.width() / 2.0, size.height() / 2.0);
    radius_ = kDiscWidthFraction * size.width() / 2.0;

    observer_ = SurfaceDirection(geometry.ObserverLongitude * kRadiansPerDegree,
                                 geometry.ObserverLatitude * kRadiansPerDegree);
    sun_ = SurfaceDirection((90.0 - geometry.SunColongitude) * kRadiansPerDegree,
                            geometry.SunLatitude * kRadiansPerDegree);

    // The disc with the Moon's north up: its east (towards Mare Crisium) lies
    // to the right, as the Moon's north pole projects upwards. At a pole
    // facing the observer the north direction is undefined; any meridian will do.
    const Vector3 pole{0.0, 0.0, 1.0};
    Vector3 east = Cross(pole, observer_);
    if (Dot(east, east) < 1e-24) {
        const double longitude = geometry.ObserverLongitude * kRadiansPerDegree;
        east = Vector3{-std::sin(longitude), std::cos(longitude), 0.0};
    }
    east = Normalized(east);
    const Vector3 north = Cross(observer_, east);

    // The Moon's north pole stands at position angle P, that is P
    // counter-clockwise from celestial north; the orientation turns the whole
    // picture by a further angle. A picture point (x, y) is therefore the disc
    // point turned back by both: (x, y) rotated clockwise by P + turn, after
    // undoing the mirror.
    const double turn = (geometry.AxisAngle + PictureTurn(geometry)) * kRadiansPerDegree;
    const double cosTurn = std::cos(turn);
    const double sinTurn = std::sin(turn);
    const double mirror = geometry.View == Orientation::Mirror ? -1.0 : 1.0;
    right_ = mirror * (cosTurn * east - sinTurn * north);
    up_ = sinTurn * east + cosTurn * north;
}

PicturePoint ViewFrame::ToPicture(Selenographic point) const {
    const Vector3 v =
        SurfaceDirection(point.Longitude * kRadiansPerDegree, point.Latitude * kRadiansPerDegree);
    PicturePoint result;
    result.Pixel =
        QPointF(centre_.x() + radius_ * Dot(v, right_), centre_.y() - radius_ * Dot(v, up_));
    result.Visible = Dot(v, observer_) > 0.0;
    return result;
}

std::optional<Selenographic> ViewFrame::ToSurface(QPointF pixel) const {
    const double x = (pixel.x() - centre_.x()) / radius_;
    const double y = (centre_.y() - pixel.y()) / radius_;
    const double rho2 = x * x + y * y;
    if (!(rho2 <= 1.0)) {  // also refuses NaN
        return std::nullopt;
    }
    const Vector3 v = x * right_ + y * up_ + std::sqrt(1.0 - rho2) * observer_;
    return Selenographic{std::atan2(v.Y, v.X) / kRadiansPerDegree,
                         std::asin(std::clamp(v.Z, -1.0, 1.0)) / kRadiansPerDegree};
}

}  // namespace moon_view
