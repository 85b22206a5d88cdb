// The engine's answers a recalculation cycle asks for, gathered in one
// place. The window asks the engine directly through this base class and
// keeps nothing between cycles; a caller that runs thousands of cycles (the
// command-line report) may derive from it and keep answers that repeat.
#pragma once

#include <array>

#include "astro/moon_position.h"
#include "astro/phase_times.h"
#include "astro/rise_set.h"
#include "datetime/types.h"

namespace display {

// The instants of the four principal phases in one month, in the order New
// Moon, First Quarter, Full Moon, Last Quarter.
using MonthPhaseEvents = std::array<astro::EventPair, 4>;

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
