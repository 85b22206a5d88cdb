// A long double known only to within a radius: running a computation on
// enclosures of its inputs tells how far each of its results can lie from
// what the very same code gives on the exact inputs, and whether each of its
// decisions is bound to go the same way. Internal to the engine.
//
// The rule every operation keeps: when each operand on the exact path lies
// within its radius of the enclosure's midpoint, the exact path's result of
// the operation lies within the result's radius of its midpoint. Each radius
// takes the spread of the true function over the operands' enclosures (a
// bound of its slope times their radii) and a slack for the rounding of
// both paths: long double operations round to 2^-64,
// the C library's sinl and cosl to a few units of that, and a result rounded
// to a double to 2^-53, so the slack, 1e-15 (1 + |value| + radius), covers
// the exact path's rounding of every operation here at least four times
// over, and the enclosure's own where it works in long double (radii are
// themselves rounded, by parts in 10^18). Where the enclosure takes a
// function in double, its larger error is added to the radius as well.
//
// A decision (a comparison, or where a value is cut to an integer) is
// settled when the whole enclosure lies on one side of it; an EnclosureRecord
// in scope hears of every decision that is not, and the code then goes on
// with the midpoint, its results to be thrown away.
#pragma once

#include <cmath>
#include <cstdint>

namespace astro {

// Collects, on its thread, whether every decision taken on enclosures while
// it lives was settled. Records nest; the innermost hears.
class EnclosureRecord {
  public:
    EnclosureRecord();
    ~EnclosureRecord();
    EnclosureRecord(const EnclosureRecord&) = delete;
    EnclosureRecord& operator=(const EnclosureRecord&) = delete;

    bool AllSettled() const { return allSettled_; }

    // Called by the decisions below; without a record in scope, ignored.
    static void Decision(bool settled);

  private:
    bool allSettled_ = true;
    EnclosureRecord* outer_;
};

struct Enclosure {
    long double Mid = 0.0L;
    long double Radius = 0.0L;

    constexpr Enclosure() = default;
    // A value both paths hold bit for bit alike (a constant, or a figure
    // computed the same way from the same inputs): radius 0.
    constexpr Enclosure(long double exact) : Mid(exact) {}  // NOLINT: implicit on purpose
    constexpr Enclosure(long double mid, long double radius) : Mid(mid), Radius(radius) {}
};

// The result of one operation: its midpoint, and its radius before the
// rounding of both paths, which the slack then covers (the exact result lies
// within that radius of the midpoint, so its magnitude within their sum).
inline Enclosure Widened(long double mid, long double radius) {
    return {mid, radius + 1e-15L * (1.0L + std::fabs(mid) + radius)};
}

inline Enclosure operator+(const Enclosure& a, const Enclosure& b) {
    return Widened(a.Mid + b.Mid, a.Radius + b.Radius);
}

inline Enclosure operator-(const Enclosure& a, const Enclosure& b) {
    return Widened(a.Mid - b.Mid, a.Radius + b.Radius);
}

inline Enclosure operator*(const Enclosure& a, const Enclosure& b) {
    return Widened(a.Mid * b.Mid,
                   std::fabs(a.Mid) * b.Radius + std::fabs(b.Mid) * a.Radius + a.Radius * b.Radius);
}

// |a/b - a'/b'| <= (|a| rb + |b| ra) / (|b| (|b| - rb)) while |b| > rb; a
// divisor whose enclosure holds 0 is an unsettled decision.
Enclosure operator/(const Enclosure& a, const Enclosure& b);

// The decision x < y, x <= y, ... on the difference's enclosure.
bool operator<(const Enclosure& a, const Enclosure& b);
bool operator<=(const Enclosure& a, const Enclosure& b);
bool operator>(const Enclosure& a, const Enclosure& b);
bool operator>=(const Enclosure& a, const Enclosure& b);

// The same functions of long doubles and of enclosures, so that one
// template serves both paths; the long double ones are the C library's.
inline long double Absolute(long double x) {
    return std::fabs(x);
}
inline Enclosure Absolute(const Enclosure& x) {
    // ||a| - |b|| <= |a - b|, and fabs does not round.
    return {std::fabs(x.Mid), x.Radius};
}

inline long double Sine(long double x) {
    return std::sin(x);
}
inline long double Cosine(long double x) {
    return std::cos(x);
}
// Slope at most 1; the midpoint from the double functions (enclosure.cpp).
Enclosure Sine(const Enclosure& x);
Enclosure Cosine(const Enclosure& x);

inline bool IsNotANumber(long double x) {
    return std::isnan(x);
}
inline bool IsNotANumber(const Enclosure& x) {
    return std::isnan(x.Mid);
}

// x - trunc(x), for x whose enclosure lies between two integers.
Enclosure SignedFraction(const Enclosure& x);
// As ReduceToOneTurn (angle_reduction.h), step by step.
Enclosure ReduceToOneTurn(const Enclosure& x, long double turn);

// Cut toward zero to a 32-bit integer, as static_cast does.
inline std::int32_t TruncatedToInt(long double x) {
    return static_cast<std::int32_t>(x);
}
std::int32_t TruncatedToInt(const Enclosure& x);

// ArcSine and ArcCosine (guarded_trig.h) of x rounded to a double, in
// degrees. On enclosures they are settled only where x stays clear of +-1
// by 1e-6 (the guards of both routines lie far inside that), with the slope
// 1 / sqrt(1 - x^2) at the enclosure's end nearest to +-1.
long double ArcSineDegreesOfRounded(long double x);
long double ArcCosineDegreesOfRounded(long double x);
Enclosure ArcSineDegreesOfRounded(const Enclosure& x);
Enclosure ArcCosineDegreesOfRounded(const Enclosure& x);

// x rounded to a double, and back.
inline long double RoundedToDouble(long double x) {
    return static_cast<double>(x);
}
inline Enclosure RoundedToDouble(const Enclosure& x) {
    return Widened(static_cast<double>(x.Mid), x.Radius);
}

}  // namespace astro
