// Right ascension and declination as the window shows them. The text adds no
// error of its own beyond its rounding: half a hundredth of a minute of time
// (0.075") in right ascension, half a tenth of a minute of arc (3") in
// declination.
#pragma once

#include <string>

namespace astro {

// Hours and minutes with two decimals, such as " 5h 35.20m".
std::string RightAscensionText(double degrees);

// Degrees and minutes with one decimal, such as "-23° 24.0'" (UTF-8).
std::string DeclinationText(double degrees);

}  // namespace astro
