// The Moon's interpolated path; see moon_path.h.
#include "ephemeris/moon_path.h"

#include <cmath>
#include <cstddef>

#include "ephemeris/angles.h"
#include "ephemeris/geocentric_sky.h"

namespace ephemeris {

// The span maps onto x = (jd - middle_) / half_span_ in -1..1. For example, begin 10.0 and end
// 12.2 give middle_ 11.1 and half_span_ 1.1.
MoonPath::MoonPath(double jd_ut_begin, double jd_ut_end)
    : middle_((jd_ut_begin + jd_ut_end) / 2.0), half_span_((jd_ut_end - jd_ut_begin) / 2.0) {
    constexpr auto n = static_cast<std::size_t>(kNodes);
    std::array<std::array<double, kComponents>, n> values{};
    for (std::size_t k = 0; k < n; ++k) {
        // Chebyshev nodes of the first kind, cos(pi (k + 1/2) / n). They lie strictly inside -1..1
        // and crowd toward the ends of the span.
        const double node = std::cos(kPi * (static_cast<double>(k) + 0.5) / kNodes);
        const ApparentMoon sample = ApparentMoonAt(middle_ + half_span_ * node);
        const SinCos a = SinCosOf(sample.moon.right_ascension);
        const SinCos d = SinCosOf(sample.moon.declination);
        const double r = sample.moon.distance;
        // The position is stored as rectangular x, y, z, not as right ascension, so no component
        // jumps where the right ascension wraps from 2 pi to 0.
        values[k] = {r * d.cos * a.cos, r * d.cos * a.sin, r * d.sin, sample.equation_of_equinoxes};
    }
    // c_j = 2/n * sum over the nodes of f(x_k) T_j(x_k), with T_j(x_k) by
    // the recurrence T_(j+1) = 2x T_j - T_(j-1).
    for (std::size_t k = 0; k < n; ++k) {
        const double node = std::cos(kPi * (static_cast<double>(k) + 0.5) / kNodes);
        double previous = 1.0;
        double current = node;
        for (std::size_t j = 0; j < n; ++j) {
            // T_0 is 1 for j = 0, and current holds T_1 = x when j = 1. The recurrence only
            // advances from j = 1 on: at j = 1 it makes T_2 = 2x·x - 1, then T_3, and so on.
            const double chebyshev = j == 0 ? 1.0 : current;
            for (std::size_t c = 0; c < kComponents; ++c) {
                // The factor 2/n also doubles c_0, which At halves.
                coefficients_[c][j] += 2.0 * values[k][c] * chebyshev / kNodes;
            }
            if (j >= 1) {
                const double next = 2.0 * node * current - previous;
                previous = current;
                current = next;
            }
        }
    }
}

MoonPath::Sample MoonPath::At(double jd_ut) const {
    // Outside the span, |x| exceeds 1 and the sum extrapolates the polynomial.
    const double x = (jd_ut - middle_) / half_span_;
    std::array<double, kComponents> result{};
    for (std::size_t c = 0; c < kComponents; ++c) {
        // Clenshaw's recurrence.
        double b1 = 0.0;
        double b2 = 0.0;
        // Runs j from n - 1 down to 1. The loop stops once j reaches 0, so c_0 is left for the
        // last step.
        for (std::size_t j = static_cast<std::size_t>(kNodes) - 1; j >= 1; --j) {
            const double b0 = 2.0 * x * b1 - b2 + coefficients_[c][j];
            b2 = b1;
            b1 = b0;
        }
        // The closing step of Clenshaw's recurrence, with c_0 halved to undo the 2/n factor.
        result[c] = x * b1 - b2 + coefficients_[c][0] / 2.0;
    }
    return {result[0], result[1], result[2], result[3]};
}

}  // namespace ephemeris
