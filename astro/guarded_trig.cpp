// Guarded tangent, arctangent, arcsine and arccosine (radians). Each works in
// long double and rounds its result to a double; none divides by a value
// within 5e-12 of zero, so a near-vertical or near-unit argument yields the
// limit of the function instead of an overflow or a NaN.
#include "astro/guarded_trig.h"

#include <cmath>
#include <numbers>

#include "astro/sine_and_cosine.h"

namespace astro {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Below this magnitude a divisor counts as zero; an argument of an inverse
// sine or cosine this close to +-1 counts as +-1.
constexpr long double kGuard = 5e-12L;

// The stand-in for an infinite tangent.
constexpr double kHugeTangent = 1.7e308;

// arctan(x / sqrt(1 - x^2)): the arcsine of x for |x| < 1.
long double ArcSineCore(long double x) {
    return std::atan(x / std::sqrt(1.0L - x * x));
}

}  // namespace

double Tangent(double x) {
    long double sine = 0.0L;
    long double cosine = 0.0L;
    SineAndCosine(x, sine, cosine);
    const double c = static_cast<double>(cosine);
    const double s = static_cast<double>(sine);
    if (std::fabs(c) < kGuard) {
        return c >= 0.0 ? kHugeTangent : -kHugeTangent;
    }
    return static_cast<double>(static_cast<long double>(s) / c);
}

double ArcTangent2(double x, double y) {
    // The negated test also sends a NaN horizontal component to the vertical
    // branch, so the division below never sees it.
    if (!(std::fabs(x) >= kGuard)) {
        return static_cast<double>(y >= 0.0 ? kPi / 2.0L : 4.71238898038469L);
    }
    const double t = static_cast<double>(std::atan(static_cast<long double>(y) / x));
    if (x < 0.0) {
        return static_cast<double>(t + kPi);
    }
    if (y < 0.0) {
        return static_cast<double>(t + 2.0L * kPi);
    }
    return t;
}

double ArcSine(double x) {
    const long double distance = std::fabs(std::fabs(static_cast<long double>(x)) - 1.0L);
    // Inside the guard band, or beyond it (no caller passes such a value):
    // the end of the range.
    if (distance <= kGuard || std::fabs(x) > 1.0) {
        return static_cast<double>(x >= 0.0 ? kPi / 2.0L : -kPi / 2.0L);
    }
    return static_cast<double>(ArcSineCore(x));
}

double ArcCosine(double x) {
    // Pi/2 formed from the degree factor, as the rest of the engine forms it.
    constexpr long double kQuarterTurn = 90.0L / kDegreesPerRadian;
    const long double distance = std::fabs(std::fabs(static_cast<long double>(x)) - 1.0L);
    if (distance <= kGuard || std::fabs(x) > 1.0) {
        return static_cast<double>(x >= 0.0 ? 0.0L : kPi);
    }
    return static_cast<double>(kQuarterTurn - ArcSineCore(x));
}

}  // namespace astro
