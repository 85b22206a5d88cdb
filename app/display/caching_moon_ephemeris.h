// The engine's answers of the window's last cycle, kept for the next: a new
// time on the same day asks the engine for one Moon position only, and a new
// day of the same month for that and the day's rise and set. The Moon's
// position comes from the engine's double path (astro::MoonPositionForTexts):
// its RA and Dec texts and its phase name are those of MoonPosition, bit for
// bit, while its other figures may differ in the last digits. The rise and
// set come from astro::MoonriseMoonsetForTexts, MoonriseMoonset's times bit
// for bit. Every other answer is the engine's own.
#pragma once

#include <optional>

#include "app/display/moon_ephemeris.h"

namespace display {

class CachingMoonEphemeris : public MoonEphemeris {
  public:
    // The phase fraction and the position of one instant come from one
    // position of the Moon, computed for the texts.
    double PhaseFraction(datetime::DayStamp universal) const override;
    astro::SkyPosition Position(datetime::DayStamp universal) const override;
    // Kept while the calendar month of the UT day stays the same.
    MonthPhaseEvents PhaseEventsInMonth(datetime::DayNumber universalDay) const override;
    // Kept while the UT day and the place stay the same.
    astro::RiseSetTimes RiseSet(datetime::DayNumber universalDay, double longitude,
                                double latitude) const override;

  private:
    const astro::SkyPosition& PositionAt(datetime::DayStamp universal) const;

    struct KeptPosition {
        datetime::DayStamp Universal;
        astro::SkyPosition Position;
    };
    struct KeptMonth {
        int Year = 0;
        int Month = 0;
        MonthPhaseEvents Events;
    };
    struct KeptRiseSet {
        datetime::DayNumber Day = datetime::kNoDay;
        double Longitude = 0.0;
        double Latitude = 0.0;
        astro::RiseSetTimes Times;
    };
    mutable std::optional<KeptPosition> position_;
    mutable std::optional<KeptMonth> month_;
    mutable std::optional<KeptRiseSet> riseSet_;
};

}  // namespace display
