#include "planner/window_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ephemeris/angles.h"

#include "ephemeris/observing_details.h"
#include "ephemeris/planner_sample.h"

namespace planner {
namespace {

constexpr double kHour = 1.0 / 24.0;
constexpr double kMinute = 1.0 / 1440.0;

// The abscissa of the top of the parabola through (centre - h, a),
// (centre, b), (centre + h, c); the centre when the three are in a line.
double ParabolaVertex(double centre, double h, double a, double b, double c) {
    const double bend = a - 2.0 * b + c;
    if (!(bend < 0.0)) {
        return a > c ? centre - h : (c > a ? centre + h : centre);
    }
    return centre + 0.5 * h * (a - c) / bend;
}

}  // namespace

double MoonAltitudeMaxDeg(double fromJd, double toJd, double longitudeDeg, double latitudeDeg) {
    const ephemeris::Place place{longitudeDeg, latitudeDeg, 0.0};
    const ephemeris::PlannerPlace prepared(place);
    // The sine of the altitude: smooth at the top even where the Moon
    // passes the zenith and the altitude itself has a kink.
    const auto sine = [&](double jd) {
        return std::sin(ephemeris::PlannerSampleAt(jd, prepared).moon_altitude_deg *
                        ephemeris::kRadiansPerDegree);
    };
    // Hourly samples: the altitude has one maximum in a lunar day of about
    // 24.8 hours, so the best sample and its neighbours hold the top.
    const std::size_t steps =
        std::max<std::size_t>(2, static_cast<std::size_t>(std::ceil((toJd - fromJd) / kHour)));
    const double step = (toJd - fromJd) / static_cast<double>(steps);
    const auto at = [&](std::size_t i) { return fromJd + static_cast<double>(i) * step; };
    std::size_t best = 0;
    std::vector<double> values;
    for (std::size_t i = 0; i <= steps; ++i) {
        values.push_back(sine(at(i)));
        if (values.back() > values[best]) {
            best = i;
        }
    }
    // Two parabolas through three samples, the second 10 minutes either
    // side of the first one's vertex, put the top within seconds.
    const std::size_t middle = std::clamp<std::size_t>(best, 1, steps - 1);
    double top =
        ParabolaVertex(at(middle), step, values[middle - 1], values[middle], values[middle + 1]);
    top = std::clamp(top, fromJd, toJd);
    const double near = 10.0 * kMinute;
    top = ParabolaVertex(top, near, sine(top - near), sine(top), sine(top + near));
    top = std::clamp(top, fromJd, toJd);
    // The full evaluation at the top, or at the end where the Moon is
    // still climbing.
    if (values[best] > sine(top)) {
        top = at(best);
    }
    return ephemeris::ObservingDetailsAt(top, place).altitude_deg;
}

TerminatorWindow WindowFigures(const TerminatorSearch& search, const TimeWindow& window) {
    const ephemeris::Place place{search.LongitudeDeg, search.LatitudeDeg, 0.0};
    // The cheap evaluation's colongitude and sub-solar point are the full
    // one's; only the Moon's position is shortened there.
    const ephemeris::PlannerPlace prepared(place);
    const auto start = ephemeris::PlannerSampleAt(window.Start, prepared);
    const auto end = ephemeris::PlannerSampleAt(window.End, prepared);
    const auto middle = ephemeris::ObservingDetailsAt(0.5 * (window.Start + window.End), place);

    TerminatorWindow figures;
    figures.StartJd = window.Start;
    figures.EndJd = window.End;
    if (const auto* point = std::get_if<LightingTarget>(&search.Target)) {
        const auto height = [&](const ephemeris::PlannerSample& details) {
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
