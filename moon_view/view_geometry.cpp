/*
 * Checks a ViewGeometry before a picture is made. Every angle must be a finite number, the two
 * latitudes must also lie within -90..90, and the orientation must be one of the four enumerators.
 * The first field that fails throws std::invalid_argument with a message naming it. Longitudes and
 * angles that are merely large, such as 400, pass.
 */
#include "moon_view/view_geometry.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace moon_view {

namespace {

void CheckAngle(double value, const char* name) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(std::string("Moon picture: ") + name +
                                    " is not a finite number");
    }
}

void CheckLatitude(double value, const char* name) {
    // The finiteness check comes first because std::abs of NaN compared with 90 is false, so NaN
    // would pass the range test on its own.
    CheckAngle(value, name);
    if (std::abs(value) > 90.0) {
        throw std::invalid_argument(std::string("Moon picture: ") + name + " " +
                                    std::to_string(value) + " lies outside -90..90 degrees");
    }
}

}  // namespace

void CheckViewGeometry(const ViewGeometry& geometry) {
    CheckAngle(geometry.ObserverLongitude, "the observer's selenographic longitude");
    CheckLatitude(geometry.ObserverLatitude, "the observer's selenographic latitude");
    CheckAngle(geometry.SunColongitude, "the Sun's colongitude");
    CheckLatitude(geometry.SunLatitude, "the Sun's selenographic latitude");
    CheckAngle(geometry.AxisAngle, "the position angle of the axis");
    CheckAngle(geometry.ParallacticAngle, "the parallactic angle");
    // An Orientation made by casting an integer outside the four enumerators matches no case, so
    // it falls through to the throw below.
    switch (geometry.View) {
        case Orientation::NorthUp:
        case Orientation::SouthUp:
        case Orientation::Mirror:
        case Orientation::ZenithUp:
            return;
    }
    throw std::invalid_argument("Moon picture: unknown orientation");
}

}  // namespace moon_view
