/*
 * Maps the engine's phase class of a signed fraction to the window's phase name.
 */
#include "app/display/moon_phase_name.h"

#include "astro/phase_class.h"

namespace display {

QString MoonPhaseName(double fraction) {
    switch (astro::PhaseClassOf(fraction)) {
        case astro::PhaseClass::WaxingCrescent:
            return QStringLiteral("Waxing Crescent");
        case astro::PhaseClass::WaxingGibbous:
            return QStringLiteral("Waxing Gibbous");
        case astro::PhaseClass::WaningCrescent:
            return QStringLiteral("Waning Crescent");
        case astro::PhaseClass::WaningGibbous:
            return QStringLiteral("Waning Gibbous");
        case astro::PhaseClass::Unknown:
            break;
    }
    // Unknown, and any class value not listed, ends here; e.g. the NaN given for an uncovered
    // instant names "Unknown Moon".
    return QStringLiteral("Unknown Moon");
}

}  // namespace display
