// Right ascension and declination as the window shows them. The text adds no
// error of its own beyond its rounding: half a hundredth of a minute of time
// (0.075") in right ascension, half a tenth of a minute of arc (3") in
// declination.
#pragma once

#include <string>

namespace astro {

// What the texts are written from: hours and hundredths of a minute (6000
// before the carry into the next hour), and the sign, whether |x| < 10, the
// whole degrees and tenths of a minute (600 before the carry). Equal digits
// give equal texts; over 0 <= x < 360, and over each sign of the
// declination, the digits never go back as the angle goes on.
struct RightAscensionDigits {
    int Hours;
    int Hundredths;
    friend bool operator==(const RightAscensionDigits&, const RightAscensionDigits&) = default;
};
struct DeclinationDigits {
    bool Negative;
    bool Blank;
    int Degrees;
    int Tenths;
    friend bool operator==(const DeclinationDigits&, const DeclinationDigits&) = default;
};

// For finite angles.
RightAscensionDigits RightAscensionDigitsOf(double degrees);
DeclinationDigits DeclinationDigitsOf(double degrees);

// Hours and minutes with two decimals, such as " 5h 35.20m".
std::string RightAscensionText(double degrees);

// Degrees and minutes with one decimal, such as "-23° 24.0'" (UTF-8).
std::string DeclinationText(double degrees);

}  // namespace astro
