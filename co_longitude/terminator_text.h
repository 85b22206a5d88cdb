// The text of a terminator's selenographic longitude after its label.
#pragma once

#include <string>
#include <string_view>

namespace co_longitude {

// Longitude in degrees, east positive, -180..180. Within 0.05 of 0 (strict)
// gives "0 : meridian"; within 0.05 of +180 (strict) "180 : meridian"; else
// the magnitude as FixedPointText (whole degrees, or one decimal) followed by
// " E" for a positive longitude or " W" otherwise. Only +180 is a meridian:
// -179.97 is "180.0 W".
std::string TerminatorText(double longitude, bool integerDegrees,
                           std::string_view decimalSeparator);

}  // namespace co_longitude
