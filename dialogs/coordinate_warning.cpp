#include "dialogs/coordinate_warning.h"

namespace dialogs {

namespace {

bool Within(double value, double limit) {
    return value >= -limit && value <= limit;  // false for a NaN
}

}  // namespace

CoordinateWarning CoordinateWarningFor(double longitude, double latitude) {
    const bool longitudeOut = !Within(longitude, 180.0);
    const bool latitudeOut = !Within(latitude, 90.0);
    if (!longitudeOut && !latitudeOut) {
        return {};
    }
    const QString explanation = QStringLiteral(
        "Moonrise and moonset are worked out for longitudes from -180 to 180 and latitudes from "
        "-90 to 90 degrees; for this place they cannot be right.");
    if (longitudeOut && latitudeOut) {
        return {QStringLiteral("Rise/set cannot be right for this place"), explanation};
    }
    if (latitudeOut) {
        return {QStringLiteral("Rise/set cannot be right for this latitude"), explanation};
    }
    return {QStringLiteral("Rise/set cannot be right for this longitude"), explanation};
}

}  // namespace dialogs
