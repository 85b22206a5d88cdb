// The Delaunay arguments and their multiples; see fundamental_arguments.h.
#include "ephemeris/fundamental_arguments.h"

#include <cstddef>

namespace ephemeris {

// Each polynomial, in degrees, is reduced into one turn by RadiansOfDegrees before conversion,
// since the linear coefficients grow by hundreds of thousands of degrees per unit of t.
FundamentalArguments FundamentalArgumentsAt(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t2 * t2;
    FundamentalArguments a;
    a.Lp = RadiansOfDegrees(218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 -
                            t4 / 65194000.0);
    a.D = RadiansOfDegrees(297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 -
                           t4 / 113065000.0);
    a.M = RadiansOfDegrees(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0);
    a.Mp = RadiansOfDegrees(134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 -
                            t4 / 14712000.0);
    a.F = RadiansOfDegrees(93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 +
                           t4 / 863310000.0);
    a.Omega = RadiansOfDegrees(125.0445479 - 1934.1362891 * t + 0.0020754 * t2 + t3 / 467441.0 -
                               t4 / 60616000.0);
    a.A1 = RadiansOfDegrees(119.75 + 131.849 * t);
    a.A2 = RadiansOfDegrees(53.09 + 479264.290 * t);
    a.A3 = RadiansOfDegrees(313.45 + 481266.484 * t);
    // E is a plain factor, not an angle, so it is not reduced. It is 1 at t = 0, and at t = 1 it
    // is 1 - 0.002516 - 0.0000074 = 0.9974766.
    a.E = 1.0 - 0.002516 * t - 0.0000074 * t2;
    return a;
}

// Fills in sine and cosine of k times the angle for k from -kMaxMultiple to kMaxMultiple, with
// multiple 0 at index kMaxMultiple.
ArgumentMultiples::Row ArgumentMultiples::MultiplesOf(double angle) {
    Row row{};
    constexpr auto kZero = static_cast<std::size_t>(kMaxMultiple);
    const SinCos one = SinCosOf(angle);
    row[kZero] = {0.0, 1.0};
    for (std::size_t k = 1; k <= kZero; ++k) {
        // Double angles from the exact pair where possible, to keep the
        // rounding of the recurrence small.
        const SinCos value = (k % 2 == 0) ? Sum(row[kZero + k / 2], row[kZero + k / 2])
                                          : Sum(row[kZero + k - 1], one);
        row[kZero + k] = value;
        // Negative multiples follow from sin(-x) = -sin x and cos(-x) = cos x.
        row[kZero - k] = {-value.sin, value.cos};
    }
    return row;
}

ArgumentMultiples::ArgumentMultiples(const FundamentalArguments& a)
    : d_(MultiplesOf(a.D)), m_(MultiplesOf(a.M)), mp_(MultiplesOf(a.Mp)), f_(MultiplesOf(a.F)) {
    const SinCos one = SinCosOf(a.Omega);
    const SinCos two = Sum(one, one);
    // Omega is kept only for multiples -2..2, in the same order from negative to positive, with 0
    // in the middle.
    omega_ = {SinCos{-two.sin, two.cos}, SinCos{-one.sin, one.cos}, SinCos{0.0, 1.0}, one, two};
}

}  // namespace ephemeris
