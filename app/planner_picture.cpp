/*
 * Helpers for the planner's Moon picture: the middle instant of a window, the view geometry seen
 * from the observer's place at a Julian Day, the picture's side in pixels, and a marker for a
 * feature.
 */
#include "app/planner_picture.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "app/details/picture_view.h"
#include "ephemeris/observing_details.h"

namespace plan {

double MiddleJd(double startJd, double endJd) {
    return startJd + (endJd - startJd) / 2.0;
}

moon_view::ViewGeometry PlannedView(double jdUt, const ObserverPlace& place,
                                    moon_view::Orientation orientation) {
    return details::GeometrySeenFromPlace(
        ephemeris::ObservingDetailsAt(jdUt, {place.LongitudeDeg, place.LatitudeDeg, 0.0}),
        orientation);
}

int PlannerPictureSide(double zoom, QSize screen) {
    constexpr int kSideAtFullSize = 300;
    constexpr int kSmallestSide = 160;
    constexpr double kShareOfWidth = 0.30;
    constexpr double kShareOfHeight = 0.45;
    // The side is 300 px times zoom, capped at 30 % of the screen's width and 45 % of its height,
    // and never below 160: zoom 1 on an 800×600 screen gives min(300, 240, 270) = 240.
    double side = kSideAtFullSize * zoom;
    if (!screen.isEmpty()) {
        side = std::min({side, screen.width() * kShareOfWidth, screen.height() * kShareOfHeight});
    }
    return std::max(kSmallestSide, static_cast<int>(std::floor(side)));
}

moon_view::FeatureMarker FeatureMarkerOf(const planner::LunarFeature& feature) {
    return {QString::fromStdString(feature.Name), {feature.LongitudeDeg, feature.LatitudeDeg}};
}

}  // namespace plan
