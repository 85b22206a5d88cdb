#include "astro/enclosure.h"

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
    return Widened(std::sin(x.Mid), x.Radius);
}

Enclosure Cosine(const Enclosure& x) {
    return Widened(std::cos(x.Mid), x.Radius);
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

Enclosure ArcSineDegreesOfRounded(const Enclosure& x) {
    const Enclosure rounded = RoundedToDouble(x);
    const long double mid = ArcSineDegreesOfRounded(rounded.Mid);
    return Widened(mid, kDegreesPerRadian * InverseSineSlope(rounded) * rounded.Radius);
}

Enclosure ArcCosineDegreesOfRounded(const Enclosure& x) {
    const Enclosure rounded = RoundedToDouble(x);
    const long double mid = ArcCosineDegreesOfRounded(rounded.Mid);
    return Widened(mid, kDegreesPerRadian * InverseSineSlope(rounded) * rounded.Radius);
}

}  // namespace astro
