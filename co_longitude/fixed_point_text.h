// Fixed-point text of an angle as the window shows it.
#pragma once

#include <string>
#include <string_view>

namespace co_longitude {

// `value` with `decimals` digits after the separator (0 to 3; others are
// clamped), rounded to nearest with halves away from zero, the half decided
// on the exact binary value of the double: 16.5 gives "17", 206.75 gives
// "206.8", and a double just below a half rounds down. No thousands
// separator; no sign on a result that rounds to zero. `decimalSeparator` may
// be any UTF-8 text. NaN and infinities come out as "nan", "inf", "-inf".
std::string FixedPointText(double value, int decimals, std::string_view decimalSeparator);

}  // namespace co_longitude
