// Instants of New Moon, First Quarter, Full Moon and Last Quarter in a
// calendar month (Meeus, Astronomical Algorithms, 2nd ed., chapter 49: the
// mean phase eq. 49.1 in this program's coefficients, k by eq. 49.2 and T by
// eq. 49.3, the mean elements eq. 49.4-49.7, the periodic terms of each
// phase, W for the quarters and the additional corrections A1-A14).
//
// Time scale: the method gives the instant in TT (a Julian Ephemeris Day),
// which is read as UT unchanged, so every instant comes TT - UT late.
// Accuracy, measured against the Swiss Ephemeris' apparent geocentric
// conjunctions and quadratures of 1989-2050 (scripts/accuracy): 67 s late
// on average, within 82 s of the true instant for 95% of them and 98 s at
// most. Instants are cut to the whole second.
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

// The instants of all four kinds in the calendar month of `day`, in the
// order New Moon, First Quarter, Full Moon, Last Quarter: the four event
// lists at the cost of twelve phase instants.
using MonthPhaseTimes = std::array<EventPair, 4>;
MonthPhaseTimes PhaseTimesOfAllKindsInMonth(DayNumber day);

EventPair NewMoonTimes(DayNumber day);
EventPair FirstQuarterTimes(DayNumber day);
EventPair FullMoonTimes(DayNumber day);
EventPair LastQuarterTimes(DayNumber day);

}  // namespace astro
