/*
 * Maps orientation names to orientations and builds the picture's view geometry from one instant's
 * figures. The topocentric figures are used when the place is known, the geocentric ones
 * otherwise.
 */
#include "app/details/picture_view.h"

namespace details {

// Scans kOrientations for an exact, case-sensitive match of the command-line name; an unknown or
// empty name gives nullopt.
std::optional<moon_view::Orientation> OrientationNamed(const QString& name) {
    for (const OrientationChoice& choice : kOrientations) {
        if (name == QLatin1String(choice.Name)) {
            return choice.View;
        }
    }
    return std::nullopt;
}

moon_view::ViewGeometry GeometrySeenFromPlace(const ephemeris::ObservingDetails& sky,
                                              moon_view::Orientation orientation) {
    moon_view::ViewGeometry geometry;
    geometry.ObserverLongitude = sky.topocentric_libration_longitude_deg;
    geometry.ObserverLatitude = sky.topocentric_libration_latitude_deg;
    geometry.SunColongitude = sky.colongitude_deg;
    geometry.SunLatitude = sky.subsolar_latitude_deg;
    geometry.AxisAngle = sky.topocentric_axis_position_angle_deg;
    geometry.View = orientation;
    geometry.ParallacticAngle = sky.parallactic_angle_deg;
    return geometry;
}

moon_view::ViewGeometry PictureGeometry(const DetailsFigures& figures,
                                        moon_view::Orientation orientation) {
    const ephemeris::ObservingDetails& sky = figures.Sky;
    if (figures.PlaceKnown) {
        return GeometrySeenFromPlace(sky, orientation);
    }
    // ParallacticAngle is not set here, so it keeps ViewGeometry's initial value; the libration
    // and the axis angle are the geocentric ones from the Earth's centre.
    moon_view::ViewGeometry geometry;
    geometry.SunColongitude = sky.colongitude_deg;
    geometry.SunLatitude = sky.subsolar_latitude_deg;
    geometry.View = orientation;
    geometry.ObserverLongitude = sky.libration_longitude_deg;
    geometry.ObserverLatitude = sky.libration_latitude_deg;
    geometry.AxisAngle = sky.axis_position_angle_deg;
    return geometry;
}

}  // namespace details
