// Right ascension and declination as the window shows them.
#pragma once

#include <string>

namespace astro {

// Hours and minutes with two decimals, such as " 5h 35.20m".
std::string RightAscensionText(double degrees);

// Degrees and minutes with one decimal, such as "-23° 24.0'" (UTF-8).
std::string DeclinationText(double degrees);

}  // namespace astro
