// Right ascension and declination as text for the window: hours and minutes
// with two decimals, degrees and minutes with one. The minutes are rounded
// to nearest with halves away from zero, judged on the exact value of the
// computed minutes (a printf-style conversion would round halves to even).
#include "astro/sky_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/angle_reduction.h"

namespace astro {

namespace {

// What a non-finite angle shows: the layout of the text with no digits.
constexpr const char* kNoRightAscension = "--h --.--m";
constexpr const char* kNoDeclination = "---\u00B0 --.-'";

// The number of 1/scale steps nearest to a non-negative value (below a few
// thousand steps), a half step going up. The product value * scale may itself be rounded onto a
// half, so its exact remainder (from fma) decides which side the true value lies on.
int RoundHalfAwayInSteps(long double value, long double scale) {
    const long double scaled = value * scale;
    const long double remainder = std::fma(value, scale, -scaled);  // exact
    const long double whole = std::floor(scaled);
    const long double rest = scaled - whole;
    const bool up = rest > 0.5L || (rest == 0.5L && remainder >= 0.0L);
    return static_cast<int>(whole) + (up ? 1 : 0);
}

}  // namespace

RightAscensionDigits RightAscensionDigitsOf(double degrees) {
    long double x = degrees;
    // Only an angle of a whole turn or more goes through the division, so a
    // smaller one keeps every bit.
    if (std::fabs(x) >= 360.0L) {
        x = ReduceDegrees(x);
    } else if (x < 0.0L) {
        x += 360.0L;
    }
    // A negative angle too small to survive the addition lands on 360 itself,
    // which is the start of the circle again, not an hour 24.
    if (x >= 360.0L) {
        x = 0.0L;
    }
    const long double hours = x / 15.0L;
    return {static_cast<int>(std::trunc(hours)),
            RoundHalfAwayInSteps(SignedFraction(hours) * 60.0L, 100.0L)};
}

// Degrees in, text such as " 5h 35.20m" out. Angles of a whole turn or more
// are folded into one turn, negative ones moved up by a turn.
std::string RightAscensionText(double degrees) {
    if (!std::isfinite(degrees)) {
        return kNoRightAscension;
    }
    const RightAscensionDigits digits = RightAscensionDigitsOf(degrees);
    int h = digits.Hours;
    const int hundredths = digits.Hundredths;
    char text[64];
    if (hundredths == 6000) {
        // The minutes round up to a full hour: carry it, and write hour 24 as
        // a single "0".
        h += 1;
        if (h == 24) {
            return "0h 00.00m";
        }
        std::snprintf(text, sizeof text, "%2dh 00.00m", h);
    } else {
        std::snprintf(text, sizeof text, "%2dh %02d.%02dm", h, hundredths / 100, hundredths % 100);
    }
    return text;
}

DeclinationDigits DeclinationDigitsOf(double degrees) {
    long double x = degrees;
    if (std::fabs(x) > 90.0L) {
        x = SignedFraction(x / 90.0L) * 90.0L;
    }
    return {x < 0.0L, std::fabs(x) < 10.0L, static_cast<int>(std::trunc(x)),
            RoundHalfAwayInSteps(SignedFraction(std::fabs(x)) * 60.0L, 10.0L)};
}

// Degrees in, text such as "-23° 24.0'" (UTF-8 degree sign) out. Angles
// beyond +-90 are folded by the remainder of a division by 90.
std::string DeclinationText(double degrees) {
    if (!std::isfinite(degrees)) {
        return kNoDeclination;
    }
    const DeclinationDigits digits = DeclinationDigitsOf(degrees);
    int d = digits.Degrees;
    int minuteTenths = digits.Tenths;
    if (minuteTenths == 600) {
        // The minutes round up to a full degree: move one degree away from 0.
        minuteTenths = 0;
        d += digits.Negative ? -1 : 1;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%c%s%d\u00B0 %02d.%d'", digits.Negative ? '-' : '+',
                  digits.Blank ? " " : "", std::abs(d), minuteTenths / 10, minuteTenths % 10);
    return text;
}

}  // namespace astro
