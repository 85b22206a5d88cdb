// The Moon's position from the series of chapter 47; see moon_position.h.
#include "ephemeris/moon_position.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/moon_terms.h"

namespace ephemeris {

namespace {

// The eccentricity factor of a row: E for m = +-1, E^2 for m = +-2.
double EccentricityFactor(int m, double e, double e2) {
    switch (m) {
        case 1:
        case -1:
            return e;
        case 2:
        case -2:
            return e2;
        default:
            return 1.0;
    }
}

}  // namespace

EclipticPosition MoonEclipticPosition(const FundamentalArguments& a,
                                      const ArgumentMultiples& multiples, MoonSeriesRows rows) {
    const double e = a.E;
    const double e2 = e * e;
    double sigmaL = 0.0;
    double sigmaR = 0.0;
    double sigmaB = 0.0;
    const std::size_t rowsA = std::min(rows.rows_a, detail::kTable47A.size());
    const std::size_t rowsB = std::min(rows.rows_b, detail::kTable47B.size());
    for (std::size_t i = 0; i < rowsA; ++i) {
        const auto& row = detail::kTable47A[i];
        const SinCos arg = multiples.Of(row.d, row.m, row.mp, row.f);
        const double factor = EccentricityFactor(row.m, e, e2);
        sigmaL += factor * row.sigma_l * arg.sin;
        sigmaR += factor * row.sigma_r * arg.cos;
    }
    for (std::size_t i = 0; i < rowsB; ++i) {
        const auto& row = detail::kTable47B[i];
        sigmaB += EccentricityFactor(row.m, e, e2) * row.sigma_b *
                  multiples.Of(row.d, row.m, row.mp, row.f).sin;
    }
    // The additive terms: Venus (A1), Jupiter (A2) and the flattening of the
    // Earth (L' - F).
    sigmaL += 3958.0 * std::sin(a.A1) + 1962.0 * std::sin(a.Lp - a.F) + 318.0 * std::sin(a.A2);
    sigmaB += -2235.0 * std::sin(a.Lp) + 382.0 * std::sin(a.A3) + 175.0 * std::sin(a.A1 - a.F) +
              175.0 * std::sin(a.A1 + a.F) + 127.0 * std::sin(a.Lp - a.Mp) -
              115.0 * std::sin(a.Lp + a.Mp);

    EclipticPosition p;
    p.longitude = ReducedRadians(a.Lp + sigmaL * 1e-6 * kRadiansPerDegree);
    p.latitude = sigmaB * 1e-6 * kRadiansPerDegree;
    p.distance = 385000.56 + sigmaR * 1e-3;
    return p;
}

}  // namespace ephemeris
