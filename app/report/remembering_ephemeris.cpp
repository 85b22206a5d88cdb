/*
 * Keeps every phase-event month and every rise-set answer computed during a report in two maps.
 * Each entry is filled on its first request and read back afterwards. The maps are mutable so that
 * the const overrides can fill them.
 */
#include "app/report/remembering_ephemeris.h"

#include "astro/rise_set.h"
#include "datetime/calendar.h"

namespace report {

display::MonthPhaseEvents RememberingEphemeris::PhaseEventsInMonth(
    datetime::DayNumber universalDay) const {
    // The events depend only on the calendar month of the day.
    const datetime::CalendarDate date = datetime::DayNumberToDMY(universalDay);
    // This gives one key per calendar month: March 2024 gives 2024*12+3 = 24291, and months 1 to
    // 12 never collide across years.
    const int month = date.Year * 12 + date.Month;
    auto found = months_.find(month);
    if (found == months_.end()) {
        found =
            months_.emplace(month, display::MoonEphemeris::PhaseEventsInMonth(universalDay)).first;
    }
    return found->second;
}

astro::RiseSetTimes RememberingEphemeris::RiseSet(datetime::DayNumber universalDay,
                                                  double longitude, double latitude) const {
    // Doubles are compared exactly, so only the same place, to the last bit, reuses an answer.
    const auto key = std::make_tuple(universalDay, longitude, latitude);
    auto found = riseSets_.find(key);
    if (found == riseSets_.end()) {
        found = riseSets_
                    .emplace(key, astro::MoonriseMoonsetForTexts(universalDay, longitude, latitude))
                    .first;
    }
    return found->second;
}

}  // namespace report
