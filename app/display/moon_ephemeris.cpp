/*
 * Forwards each question straight to the engine and keeps no state, so every call recomputes;
 * CachingMoonEphemeris overrides these to keep its last answers.
 */
#include "app/display/moon_ephemeris.h"

namespace display {

double MoonEphemeris::PhaseFraction(datetime::DayStamp universal) const {
    return astro::MoonPhaseFraction(universal);
}

MonthPhaseEvents MoonEphemeris::PhaseEventsInMonth(datetime::DayNumber universalDay) const {
    return astro::PhaseTimesOfAllKindsInMonth(universalDay);
}

astro::RiseSetTimes MoonEphemeris::RiseSet(datetime::DayNumber universalDay, double longitude,
                                           double latitude) const {
    return astro::MoonriseMoonset(universalDay, longitude, latitude);
}

astro::SkyPosition MoonEphemeris::Position(datetime::DayStamp universal) const {
    // MoonPosition fills a structure the caller supplies, so fields it leaves alone keep their
    // default values.
    astro::SkyPosition position;
    astro::MoonPosition(universal, position);
    return position;
}

}  // namespace display
