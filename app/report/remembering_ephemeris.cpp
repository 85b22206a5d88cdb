#include "app/report/remembering_ephemeris.h"

#include "datetime/calendar.h"

namespace report {

const astro::SkyPosition& RememberingEphemeris::PositionAt(datetime::DayStamp universal) const {
    if (!lastPosition_ || lastPosition_->first != universal) {
        lastPosition_.emplace(universal, display::MoonEphemeris::Position(universal));
    }
    return lastPosition_->second;
}

double RememberingEphemeris::PhaseFraction(datetime::DayStamp universal) const {
    // The engine's fraction is the Phase of the position at the same stamp;
    // an invalid stamp has no position and gets the engine's own answer.
    if (!astro::IsValidDayStamp(universal)) {
        return display::MoonEphemeris::PhaseFraction(universal);
    }
    return PositionAt(universal).Phase;
}

astro::SkyPosition RememberingEphemeris::Position(datetime::DayStamp universal) const {
    return PositionAt(universal);
}

display::MonthPhaseEvents RememberingEphemeris::PhaseEventsInMonth(
    datetime::DayNumber universalDay) const {
    // The events depend only on the calendar month of the day.
    const datetime::CalendarDate date = datetime::DayNumberToDMY(universalDay);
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
    const auto key = std::make_tuple(universalDay, longitude, latitude);
    auto found = riseSets_.find(key);
    if (found == riseSets_.end()) {
        found =
            riseSets_
                .emplace(key, display::MoonEphemeris::RiseSet(universalDay, longitude, latitude))
                .first;
    }
    return found->second;
}

}  // namespace report
