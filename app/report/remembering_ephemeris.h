// The engine's answers for selvar-report, kept while the report runs: the
// lines of thousands of observation times in a batch mostly fall in a few
// months and days, and the phase name and the position of one cycle both
// come from the Moon's position at the same instant.
#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "app/display/moon_ephemeris.h"

namespace report {

class RememberingEphemeris : public display::MoonEphemeris {
  public:
    // The phase fraction and the position of the last instant asked for.
    double PhaseFraction(datetime::DayStamp universal) const override;
    astro::SkyPosition Position(datetime::DayStamp universal) const override;
    // Every month and every (day, place) asked for.
    display::MonthPhaseEvents PhaseEventsInMonth(datetime::DayNumber universalDay) const override;
    astro::RiseSetTimes RiseSet(datetime::DayNumber universalDay, double longitude,
                                double latitude) const override;

  private:
    const astro::SkyPosition& PositionAt(datetime::DayStamp universal) const;

    mutable std::optional<std::pair<datetime::DayStamp, astro::SkyPosition>> lastPosition_;
    mutable std::map<int, display::MonthPhaseEvents> months_;
    mutable std::map<std::tuple<datetime::DayNumber, double, double>, astro::RiseSetTimes>
        riseSets_;
};

}  // namespace report
