#include "astro/enclosure.h"

#include <numbers>

#include "astro/angle_reduction.h"
#include "astro/degree_factor.h"
#include "astro/guarded_trig.h"

namespace astro {

namespace {

thread_local EnclosureRecord* innermostRecord = nullptr;

// A radius that settles nothing further on, for a result whose decision was
// not settled: its midpoint goes on only so that the code can finish.
constexpr long double kUnsettledRadius = 1e30L;

// How far an argument of an inverse sine or cosine must stay from +-1.
constexpr long double kClearOfUnit = 1e-6L;

// The midpoints of the trigonometric functions are taken in double, which
// is all an enclosure of a few 1e-8 needs and costs far less than the long
// double functions, whose reduction of arguments beyond pi/4 is slow. The
// argument rounded to a double moves by at most 2^-53 of itself (slope 1 for
// sine and cosine); the C library's double sin, cos, asin and acos are
// within an ulp of the true value, at most 2^-52 for sine and cosine and
// 2^-52 pi for the inverse functions (radians). Both go into the radius.
constexpr long double kDoubleRounding = 0x1p-53L;
constexpr long double kDoubleFunctionError = 0x1p-52L;

Enclosure DoubleFunctionResult(double mid, const Enclosure& argument) {
    return Widened(
        mid, argument.Radius + kDoubleRounding * std::fabs(argument.Mid) + kDoubleFunctionError);
}

// Whether both ends of the enclosure, the rounding of forming them
// included, are cut toward zero to `whole`.
bool EndsCutAlike(const Enclosure& x, long double whole) {
    const Enclosure wide = Widened(x.Mid, x.Radius);
    return std::trunc(wide.Mid - wide.Radius) == whole &&
           std::trunc(wide.Mid + wide.Radius) == whole;
}

bool Settled(const Enclosure& difference) {
    return std::fabs(difference.Mid) > difference.Radius;
}

// 1 / sqrt(1 - x^2) at the end of the enclosure nearest to +-1, or nothing
// settled when that end comes within kClearOfUnit of it.
long double InverseSineSlope(const Enclosure& x) {
    const long double end = std::fabs(x.Mid) + x.Radius;
    if (!(end < 1.0L - kClearOfUnit)) {
        EnclosureRecord::Decision(false);
        return kUnsettledRadius;
    }
    return 1.0L / std::sqrt(1.0L - end * end);
}

}  // namespace

EnclosureRecord::EnclosureRecord() : outer_(innermostRecord) {
    innermostRecord = this;
}

EnclosureRecord::~EnclosureRecord() {
    innermostRecord = outer_;
}

void EnclosureRecord::Decision(bool settled) {
    if (!settled && innermostRecord != nullptr) {
        innermostRecord->allSettled_ = false;
    }
}

Enclosure operator/(const Enclosure& a, const Enclosure& b) {
    const long double mid = a.Mid / b.Mid;
    const long double b0 = std::fabs(b.Mid);
    if (!(b0 > b.Radius)) {
        EnclosureRecord::Decision(false);
        return {mid, kUnsettledRadius};
    }
    return Widened(mid, (std::fabs(a.Mid) * b.Radius + b0 * a.Radius) / (b0 * (b0 - b.Radius)));
}

bool operator<(const Enclosure& a, const Enclosure& b) {
    const Enclosure difference = a - b;
    EnclosureRecord::Decision(Settled(difference));
    return difference.Mid < 0.0L;
}

bool operator<=(const Enclosure& a, const Enclosure& b) {
    const Enclosure difference = a - b;
    EnclosureRecord::Decision(Settled(difference));
    return difference.Mid <= 0.0L;
}

bool operator>(const Enclosure& a, const Enclosure& b) {
    return b < a;
}

bool operator>=(const Enclosure& a, const Enclosure& b) {
    return b <= a;
}

Enclosure Sine(const Enclosure& x) {
    return DoubleFunctionResult(std::sin(static_cast<double>(x.Mid)), x);
}

Enclosure Cosine(const Enclosure& x) {
    return DoubleFunctionResult(std::cos(static_cast<double>(x.Mid)), x);
}

Enclosure SignedFraction(const Enclosure& x) {
    // Both ends cut to the same integer: the exact path subtracts that
    // integer too.
    const long double whole = std::trunc(x.Mid);
    EnclosureRecord::Decision(EndsCutAlike(x, whole));
    return x - Enclosure(whole);
}

Enclosure ReduceToOneTurn(const Enclosure& x, long double turn) {
    Enclosure rest = SignedFraction(x / turn) * turn;
    if (rest < 0.0L) {
        rest = rest + turn;
    }
    return rest;
}

std::int32_t TruncatedToInt(const Enclosure& x) {
    EnclosureRecord::Decision(EndsCutAlike(x, std::trunc(x.Mid)));
    return static_cast<std::int32_t>(x.Mid);
}

long double ArcSineDegreesOfRounded(long double x) {
    return ArcSine(static_cast<double>(x)) * kDegreesPerRadian;
}

long double ArcCosineDegreesOfRounded(long double x) {
    return ArcCosine(static_cast<double>(x)) * kDegreesPerRadian;
}

// Clear of +-1 the guarded routines compute the true function, to the
// rounding of their result to a double, which the slack covers.
Enclosure ArcSineDegreesOfRounded(const Enclosure& x) {
    const Enclosure rounded = RoundedToDouble(x);
    const long double slope = InverseSineSlope(rounded);
    const long double mid = std::asin(static_cast<double>(rounded.Mid)) * kDegreesPerRadian;
    return Widened(
        mid, kDegreesPerRadian *
                 (slope * rounded.Radius + kDoubleFunctionError * std::numbers::pi_v<long double>));
}

Enclosure ArcCosineDegreesOfRounded(const Enclosure& x) {
    const Enclosure rounded = RoundedToDouble(x);
    const long double slope = InverseSineSlope(rounded);
    const long double mid = std::acos(static_cast<double>(rounded.Mid)) * kDegreesPerRadian;
    return Widened(
        mid, kDegreesPerRadian *
                 (slope * rounded.Radius + kDoubleFunctionError * std::numbers::pi_v<long double>));
}

}  // namespace astro
