// The Moon's phase name from its signed illuminated fraction.
#pragma once

#include <QString>

namespace display {

// fraction: illuminated fraction, positive while waxing, negative while
// waning. 0 < x <= 0.5 "Waxing Crescent", 0.5 < x <= 1 "Waxing Gibbous",
// -0.5 < x <= 0 "Waning Crescent", -1 < x <= -0.5 "Waning Gibbous", anything
// else (x <= -1, x > 1, NaN) "Unknown Moon".
QString MoonPhaseName(double fraction);

}  // namespace display
