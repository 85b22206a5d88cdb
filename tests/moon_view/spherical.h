// Where a point of the Moon should appear and how high the Sun stands over
// it, worked out by spherical trigonometry on the sphere itself, apart from
// the renderer's vector frame: the expectations of the picture tests.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "moon_view/view_geometry.h"

namespace moon_view_test {

inline constexpr double kDegree = std::numbers::pi / 180.0;

inline double SinD(double degrees) {
    return std::sin(degrees * kDegree);
}
inline double CosD(double degrees) {
    return std::cos(degrees * kDegree);
}
inline double NormalisedDegrees(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}
// The difference of two angles, -180..180 degrees.
inline double AngleBetween(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// The angular distance (degrees) from (lon1, lat1) to (lon2, lat2), and the
// direction of the second seen from the first, from the Moon's north through
// its east (towards Mare Crisium), degrees.
struct Bearing {
    double Distance;
    double Azimuth;
};
inline Bearing BearingOf(double lon1, double lat1, double lon2, double lat2) {
    const double dLon = lon2 - lon1;
    const double cosDistance = SinD(lat1) * SinD(lat2) + CosD(lat1) * CosD(lat2) * CosD(dLon);
    const double azimuth = std::atan2(
        SinD(dLon) * CosD(lat2), CosD(lat1) * SinD(lat2) - SinD(lat1) * CosD(lat2) * CosD(dLon));
    return {std::acos(std::clamp(cosDistance, -1.0, 1.0)) / kDegree, azimuth / kDegree};
}

// The Sun's altitude (degrees) over a surface point: its zenith distance is
// the angular distance to the sub-solar point, at longitude 90° - colongitude.
inline double SunAltitude(const moon_view::ViewGeometry& g, double lon, double lat) {
    return 90.0 - BearingOf(lon, lat, 90.0 - g.SunColongitude, g.SunLatitude).Distance;
}

// The position angle on the sky (from celestial north through east) of the
// direction from the disc's centre to a surface point: an orthographic view
// keeps directions from its centre, and the Moon's north stands at P.
inline double PositionAngle(const moon_view::ViewGeometry& g, double lon, double lat) {
    const Bearing bearing = BearingOf(g.ObserverLongitude, g.ObserverLatitude, lon, lat);
    // The Moon's east lies clockwise from its north on the sky (to the west).
    return NormalisedDegrees(g.AxisAngle - bearing.Azimuth);
}

// The bright limb's position angle: the direction of the sub-solar point.
inline double BrightLimbAngle(const moon_view::ViewGeometry& g) {
    return PositionAngle(g, 90.0 - g.SunColongitude, g.SunLatitude);
}

// The angle, counter-clockwise from up in the picture, at which a direction
// of position angle `positionAngle` shows: north up shows the sky as it is
// (east to the left, so position angles run counter-clockwise), south up
// turns it by 180°, the mirror swaps east and west, and zenith up turns the
// zenith, at position angle q, to the top.
inline double InPicture(const moon_view::ViewGeometry& g, double positionAngle) {
    using moon_view::Orientation;
    switch (g.View) {
        case Orientation::SouthUp:
            return NormalisedDegrees(positionAngle + 180.0);
        case Orientation::Mirror:
            return NormalisedDegrees(-positionAngle);
        case Orientation::ZenithUp:
            return NormalisedDegrees(positionAngle - g.ParallacticAngle);
        case Orientation::NorthUp:
            break;
    }
    return NormalisedDegrees(positionAngle);
}

// Where the point should land in a picture of `size`: the disc of 90% of the
// width, centred; a direction at angle a counter-clockwise from up points to
// (-sin a, -cos a) in picture coordinates (x right, y down).
struct ExpectedPoint {
    QPointF Pixel;
    double DistanceFromCentre;  // degrees of arc from the sub-observer point
};
inline ExpectedPoint ExpectedPixel(const moon_view::ViewGeometry& g, QSize size, double lon,
                                   double lat) {
    const double radius = 0.45 * size.width();
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const Bearing bearing = BearingOf(g.ObserverLongitude, g.ObserverLatitude, lon, lat);
    const double angle = InPicture(g, PositionAngle(g, lon, lat));
    const double r = radius * SinD(bearing.Distance);
    return {QPointF(centre.x() - r * SinD(angle), centre.y() - r * CosD(angle)), bearing.Distance};
}

// The angle, counter-clockwise from up, of a picture offset (dx right, dy down).
inline double PictureAngleOf(double dx, double dy) {
    return NormalisedDegrees(std::atan2(-dx, -dy) / kDegree);
}

// An even grey map: the picture's grey then shows the light alone.
inline QImage EvenMap() {
    QImage map(64, 32, QImage::Format_Grayscale8);
    map.fill(200);
    return map;
}

}  // namespace moon_view_test
