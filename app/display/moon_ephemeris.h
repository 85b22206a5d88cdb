// The engine's answers a recalculation cycle asks for, gathered in one
// place. This base class asks the engine afresh for every answer; the window
// keeps the answers of its last cycle (CachingMoonEphemeris), and a caller
// that runs thousands of cycles (the command-line report) may keep more.
#pragma once

#include <array>

#include "astro/moon_position.h"
#include "astro/phase_times.h"
#include "astro/rise_set.h"
#include "datetime/types.h"

namespace display {

// The instants of the four principal phases in one month, in the order New
// Moon, First Quarter, Full Moon, Last Quarter.
using MonthPhaseEvents = astro::MonthPhaseTimes;

class MoonEphemeris {
  public:
    MoonEphemeris() = default;
    virtual ~MoonEphemeris() = default;
    MoonEphemeris(const MoonEphemeris&) = delete;
    MoonEphemeris& operator=(const MoonEphemeris&) = delete;

    // astro::MoonPhaseFraction.
    virtual double PhaseFraction(datetime::DayStamp universal) const;
    // The four event lists of the calendar month of a UT day.
    virtual MonthPhaseEvents PhaseEventsInMonth(datetime::DayNumber universalDay) const;
    // astro::MoonriseMoonset.
    virtual astro::RiseSetTimes RiseSet(datetime::DayNumber universalDay, double longitude,
                                        double latitude) const;
    // astro::MoonPosition.
    virtual astro::SkyPosition Position(datetime::DayStamp universal) const;
};

}  // namespace display
