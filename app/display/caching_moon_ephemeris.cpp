#include "app/display/caching_moon_ephemeris.h"

#include <bit>
#include <cstdint>

#include "astro/moon_position_in_double.h"
#include "astro/rise_set.h"
#include "astro/time_base.h"
#include "datetime/calendar.h"

namespace display {

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

const astro::SkyPosition& CachingMoonEphemeris::PositionAt(datetime::DayStamp universal) const {
    if (!position_ || position_->Universal != universal) {
        position_ = KeptPosition{universal, {}};
        astro::MoonPositionForTexts(universal, position_->Position);
    }
    return position_->Position;
}

double CachingMoonEphemeris::PhaseFraction(datetime::DayStamp universal) const {
    // The engine's fraction is the Phase of the position at the same stamp;
    // an invalid stamp has no position and gets the engine's own answer.
    if (!astro::IsValidDayStamp(universal)) {
        return MoonEphemeris::PhaseFraction(universal);
    }
    return PositionAt(universal).Phase;
}

astro::SkyPosition CachingMoonEphemeris::Position(datetime::DayStamp universal) const {
    // An invalid stamp leaves four fields as the caller had them: nothing to
    // keep.
    if (!astro::IsValidDayStamp(universal)) {
        return MoonEphemeris::Position(universal);
    }
    return PositionAt(universal);
}

MonthPhaseEvents CachingMoonEphemeris::PhaseEventsInMonth(datetime::DayNumber universalDay) const {
    // Days the calendar does not cover have no month to keep.
    if (universalDay < 0 || universalDay > datetime::kLastDay) {
        return MoonEphemeris::PhaseEventsInMonth(universalDay);
    }
    const datetime::CalendarDate date = datetime::DayNumberToDMY(universalDay);
    if (!month_ || month_->Year != date.Year || month_->Month != date.Month) {
        month_ = KeptMonth{date.Year, date.Month, MoonEphemeris::PhaseEventsInMonth(universalDay)};
    }
    return month_->Events;
}

astro::RiseSetTimes CachingMoonEphemeris::RiseSet(datetime::DayNumber universalDay,
                                                  double longitude, double latitude) const {
    // The place is compared bit for bit (-0.0 is not 0.0): any change of a
    // stored coordinate asks the engine again.
    if (!riseSet_ || riseSet_->Day != universalDay || !SameBits(riseSet_->Longitude, longitude) ||
        !SameBits(riseSet_->Latitude, latitude)) {
        riseSet_ = KeptRiseSet{universalDay, longitude, latitude,
                               astro::MoonriseMoonsetForTexts(universalDay, longitude, latitude)};
    }
    return riseSet_->Times;
}

}  // namespace display
