// The engine's answers for selvar-report, kept while the report runs: the
// lines of thousands of observation times in a batch mostly fall in a few
// months and days, so every month and every (day, place) is kept, not only
// the last as in the window.
#pragma once

#include <map>
#include <tuple>

#include "app/display/caching_moon_ephemeris.h"

namespace report {

class RememberingEphemeris : public display::CachingMoonEphemeris {
  public:
    // Every month and every (day, place) asked for.
    display::MonthPhaseEvents PhaseEventsInMonth(datetime::DayNumber universalDay) const override;
    astro::RiseSetTimes RiseSet(datetime::DayNumber universalDay, double longitude,
                                double latitude) const override;

  private:
    mutable std::map<int, display::MonthPhaseEvents> months_;
    mutable std::map<std::tuple<datetime::DayNumber, double, double>, astro::RiseSetTimes>
        riseSets_;
};

}  // namespace report
