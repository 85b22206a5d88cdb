// The picture of the Moon beside the Planner's results: the Moon as seen
// from the observer's place at a result's instant, the planned feature
// ringed and named. Plain functions of the figures; the window draws them.
#pragma once

#include <QSize>

#include "app/plan/plan_results.h"
#include "moon_view/render_options.h"
#include "moon_view/view_geometry.h"
#include "planner/lunar_feature.h"

namespace plan {

// The instant that stands for a stretch of time in the picture and in the
// main window: its middle (Julian Days of UT).
double MiddleJd(double startJd, double endJd);

// The Moon as seen from the place at the instant (a Julian Day of UT): the
// topocentric libration and axis angle, the Sun's colongitude and latitude,
// and the parallactic angle for the zenith-up orientation.
moon_view::ViewGeometry PlannedView(double jdUt, const ObserverPlace& place,
                                    moon_view::Orientation orientation);

// The side in pixels of the picture beside the results at a zoom (1 to 3):
// 300 pixels grown by the zoom, but at most 30 % of the screen's width and
// 45 % of its height (an empty size puts no bound), and never under 160.
int PlannerPictureSide(double zoom, QSize screen);

// The feature ringed and named at its selenographic place.
moon_view::FeatureMarker FeatureMarkerOf(const planner::LunarFeature& feature);

}  // namespace plan
