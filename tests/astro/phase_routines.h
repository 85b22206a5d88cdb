// The public event-list routine of each phase kind, so that tables of cases
// can name the kind and still go through the routine a caller uses.
#pragma once

#include "astro/phase_times.h"

namespace astro_test {

inline astro::EventPair PhaseTimes(astro::PhaseKind kind, astro::DayNumber day) {
    using namespace astro;
    switch (kind) {
        case pkNewMoon:
            return NewMoonTimes(day);
        case pkFirstQuarter:
            return FirstQuarterTimes(day);
        case pkFullMoon:
            return FullMoonTimes(day);
        case pkLastQuarter:
            return LastQuarterTimes(day);
    }
    return {};
}

}  // namespace astro_test
