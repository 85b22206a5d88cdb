#include "app/display/moon_phase_name.h"

namespace display {

QString MoonPhaseName(double fraction) {
    // Each test is written so that a NaN fails it and falls through.
    if (fraction > 0.0 && fraction <= 0.5) {
        return QStringLiteral("Waxing Crescent");
    }
    if (fraction > 0.5 && fraction <= 1.0) {
        return QStringLiteral("Waxing Gibbous");
    }
    if (fraction > -0.5 && fraction <= 0.0) {
        return QStringLiteral("Waning Crescent");
    }
    if (fraction > -1.0 && fraction <= -0.5) {
        return QStringLiteral("Waning Gibbous");
    }
    return QStringLiteral("Unknown Moon");
}

}  // namespace display
