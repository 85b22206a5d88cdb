#include "dialogs/coordinate_warning.h"

#include <QStringList>
#include <cmath>

namespace dialogs {

namespace {

bool Within(double value, double limit) {
    return value >= -limit && value <= limit;  // false for a NaN
}

// "nan", "inf" or "-inf", as the box shows it.
QString NonFiniteText(double value) {
    return std::isnan(value) ? QStringLiteral("nan")
                             : (value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
}

// Only a damaged settings file can hold such a value: the boxes take finite
// numbers only. The line names it, since the rise and set lines only say
// that there is no valid place.
CoordinateWarning NonFiniteWarning(double longitude, double latitude) {
    QStringList names;
    QStringList values;
    if (!std::isfinite(longitude)) {
        names << QStringLiteral("longitude");
        values << NonFiniteText(longitude);
    }
    if (!std::isfinite(latitude)) {
        names << QStringLiteral("latitude");
        values << NonFiniteText(latitude);
    }
    const QString what =
        names.size() == 1
            ? QStringLiteral("Stored %1 is no number: %2").arg(names[0], values[0])
            : QStringLiteral("Stored place is no number: %1, %2").arg(values[0], values[1]);
    return {what,
            QStringLiteral("The settings hold %1 as the %2, which is no place on the Earth: "
                           "moonrise and moonset are not worked out until a number is "
                           "saved.")
                .arg(values.join(QStringLiteral(" and ")), names.join(QStringLiteral(" and ")))};
}

}  // namespace

CoordinateWarning CoordinateWarningFor(double longitude, double latitude) {
    if (!std::isfinite(longitude) || !std::isfinite(latitude)) {
        return NonFiniteWarning(longitude, latitude);
    }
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
