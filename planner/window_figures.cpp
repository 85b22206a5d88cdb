#include "planner/window_figures.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/observing_details.h"
#include "ephemeris/planner_sample.h"

namespace planner {
namespace {

constexpr double kHour = 1.0 / 24.0;
constexpr double kTenSeconds = 10.0 / 86400.0;

}  // namespace

double MoonAltitudeMaxDeg(double fromJd, double toJd, double longitudeDeg, double latitudeDeg) {
    const ephemeris::Place place{longitudeDeg, latitudeDeg, 0.0};
    const ephemeris::PlannerPlace prepared(place);
    const auto altitude = [&](double jd) {
        return ephemeris::PlannerSampleAt(jd, prepared).moon_altitude_deg;
    };
    // Hourly samples: the altitude has one maximum in a lunar day of about
    // 24.8 hours, so the best sample and its neighbours hold the highest
    // point of the span.
    const int steps = std::max(2, static_cast<int>(std::ceil((toJd - fromJd) / kHour)));
    const double step = (toJd - fromJd) / steps;
    int best = 0;
    double bestAltitude = altitude(fromJd);
    for (int i = 1; i <= steps; ++i) {
        const double value = altitude(fromJd + i * step);
        if (value > bestAltitude) {
            best = i;
            bestAltitude = value;
        }
    }
    double low = fromJd + std::max(best - 1, 0) * step;
    double high = fromJd + std::min(best + 1, steps) * step;
    // Golden-section search for the maximum on [low, high].
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double altitudeA = altitude(a);
    double altitudeB = altitude(b);
    while (high - low > kTenSeconds) {
        if (altitudeA < altitudeB) {
            low = a;
            a = b;
            altitudeA = altitudeB;
            b = low + ratio * (high - low);
            altitudeB = altitude(b);
        } else {
            high = b;
            b = a;
            altitudeB = altitudeA;
            a = high - ratio * (high - low);
            altitudeA = altitude(a);
        }
    }
    // The full evaluation at the top, and never below the samples.
    const double top = ephemeris::ObservingDetailsAt(0.5 * (low + high), place).altitude_deg;
    return std::max({top, bestAltitude, altitudeA, altitudeB});
}

TerminatorWindow WindowFigures(const TerminatorSearch& search, const TimeWindow& window) {
    const ephemeris::Place place{search.LongitudeDeg, search.LatitudeDeg, 0.0};
    const auto start = ephemeris::ObservingDetailsAt(window.Start, place);
    const auto end = ephemeris::ObservingDetailsAt(window.End, place);
    const auto middle = ephemeris::ObservingDetailsAt(0.5 * (window.Start + window.End), place);

    TerminatorWindow figures;
    figures.StartJd = window.Start;
    figures.EndJd = window.End;
    if (const auto* point = std::get_if<LightingTarget>(&search.Target)) {
        const auto height = [&](const ephemeris::ObservingDetails& details) {
            return ephemeris::SunAltitudeOverPointDeg(details.subsolar_longitude_deg,
                                                      details.subsolar_latitude_deg,
                                                      point->LongitudeDeg, point->LatitudeDeg);
        };
        figures.SunHeightStartDeg = height(start);
        figures.SunHeightEndDeg = height(end);
    }
    figures.ColongitudeStartDeg = start.colongitude_deg;
    figures.ColongitudeEndDeg = end.colongitude_deg;
    figures.MoonAltitudeMaxDeg =
        MoonAltitudeMaxDeg(window.Start, window.End, search.LongitudeDeg, search.LatitudeDeg);
    figures.IlluminatedFraction = middle.illuminated_fraction;
    return figures;
}

}  // namespace planner
