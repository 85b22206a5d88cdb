/*
 * Checks a terminator search, runs the window search on its conditions and turns each window found
 * into the figures shown for it. FindTerminatorWindows returns an empty result for any search
 * holding a non-finite number. Otherwise it builds ObservingConditions from the search, passes
 * MaxWindows to FindWindows and maps every window through WindowFigures. A cancel still keeps the
 * windows found before it.
 */
#include "planner/terminator_search.h"

#include <cmath>

#include "planner/observing_conditions.h"
#include "planner/window_figures.h"

namespace planner {
namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Checks only the target the variant holds, and the sub-solar limit only when it is set.
// MaxWindows and the sky class are not floating-point, so they need no check.
bool IsSound(const TerminatorSearch& search) {
    bool sound = AllFinite({search.LongitudeDeg, search.LatitudeDeg, search.MoonAltitudeMinDeg,
                            search.FromJd, search.ToJd});
    if (const auto* point = std::get_if<LightingTarget>(&search.Target)) {
        sound = sound && AllFinite({point->LongitudeDeg, point->LatitudeDeg, point->SunHeightMinDeg,
                                    point->SunHeightMaxDeg});
    } else {
        const auto& colongitude = std::get<ColongitudeTarget>(search.Target);
        sound = sound && AllFinite({colongitude.ColongitudeDeg, colongitude.ToleranceDeg});
    }
    if (search.SubsolarLatitude) {
        sound = sound && AllFinite({search.SubsolarLatitude->LatitudeDeg,
                                    search.SubsolarLatitude->ToleranceDeg});
    }
    return sound;
}

}  // namespace

double DarkSkySunAltitudeDeg(ephemeris::SkyClass sky) {
    switch (sky) {
        case ephemeris::SkyClass::Day:
            return 90.0;
        case ephemeris::SkyClass::CivilTwilight:
            return -0.833;
        case ephemeris::SkyClass::NauticalTwilight:
            return -6.0;
        case ephemeris::SkyClass::AstronomicalTwilight:
            return -12.0;
        case ephemeris::SkyClass::Night:
            return -18.0;
    }
    // Reached only by a value outside the enum's cases, which is treated like day: no limit on the
    // Sun.
    return 90.0;
}

TerminatorSearchResult FindTerminatorWindows(const TerminatorSearch& search,
                                             const SearchProgress& progress) {
    TerminatorSearchResult result;
    if (!IsSound(search)) {
        return result;
    }
    // The conditions read the search once here; WindowFigures reads it again for each window.
    ObservingConditions conditions(search);
    WindowSearchOptions options;
    options.MaxWindows = search.MaxWindows;
    const WindowSearchResult found =
        FindWindows(search.FromJd, search.ToJd, conditions, options, progress);
    result.Cancelled = found.Cancelled;
    result.Windows.reserve(found.Windows.size());
    // Windows are mapped one for one, so the result keeps the window search's time order.
    for (const TimeWindow& window : found.Windows) {
        result.Windows.push_back(WindowFigures(search, window));
    }
    return result;
}

}  // namespace planner
