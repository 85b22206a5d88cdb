// The class of the Moon's phase that the window names, from the signed
// illuminated fraction (positive while waxing).
#pragma once

#include <cstdint>

namespace astro {

enum class PhaseClass : std::uint8_t {
    WaxingCrescent,  // 0 < x <= 0.5
    WaxingGibbous,   // 0.5 < x <= 1
    WaningCrescent,  // -0.5 < x <= 0 (a fraction of 0, of either sign, too)
    WaningGibbous,   // -1 < x <= -0.5
    Unknown,         // anything else: x <= -1, x > 1, not a number
};

// Each test is written so that a NaN fails it and falls through.
constexpr PhaseClass PhaseClassOf(double fraction) {
    if (fraction > 0.0 && fraction <= 0.5) {
        return PhaseClass::WaxingCrescent;
    }
    if (fraction > 0.5 && fraction <= 1.0) {
        return PhaseClass::WaxingGibbous;
    }
    if (fraction > -0.5 && fraction <= 0.0) {
        return PhaseClass::WaningCrescent;
    }
    if (fraction > -1.0 && fraction <= -0.5) {
        return PhaseClass::WaningGibbous;
    }
    return PhaseClass::Unknown;
}

}  // namespace astro
