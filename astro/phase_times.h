// Instants of New Moon, First Quarter, Full Moon and Last Quarter in a
// calendar month (Meeus chapter 49), read as Universal Time.
#pragma once

#include <array>
#include <cstdint>

#include "astro/time_base.h"

namespace astro {

enum PhaseKind : std::uint8_t {
    pkNewMoon = 0,
    pkFirstQuarter = 1,
    pkFullMoon = 2,
    pkLastQuarter = 3,
};

// Julian Days of the four phases of one lunation.
struct LunationInstants {
    double NewMoon = 0.0;
    double FirstQuarter = 0.0;
    double FullMoon = 0.0;
    double LastQuarter = 0.0;
};

// Up to two instants of one phase in a month, filled entries first and in
// time order; an empty entry holds -1 in both fields.
struct EventPair {
    DayStamp First;
    DayStamp Second;

    friend bool operator==(const EventPair&, const EventPair&) = default;
};

using YearLunationTable = std::array<LunationInstants, 14>;

// The four phase instants of lunation k (a whole-valued double).
LunationInstants LunationPhases(double k);

// Fourteen consecutive lunations starting around the New Moon that opens the
// calendar year of `day`.
YearLunationTable YearLunations(DayNumber day);

// The fourteen planetary corrections A1..A14 in days, for the phase's
// lunation number kp and the square of its time argument.
double AdditionalCorrections(double kp, double t2);

// The instants of `kind` whose UT date lies in the calendar month of `day`;
// the empty pair for a day outside 0..876581.
EventPair PhaseTimesInMonth(DayNumber day, PhaseKind kind);

EventPair NewMoonTimes(DayNumber day);
EventPair FirstQuarterTimes(DayNumber day);
EventPair FullMoonTimes(DayNumber day);
EventPair LastQuarterTimes(DayNumber day);

}  // namespace astro
