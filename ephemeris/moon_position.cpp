// The Moon's position from the series of chapter 47; see moon_position.h.
#include "ephemeris/moon_position.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ephemeris/moon_terms.h"
#include "ephemeris/time_scales.h"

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

// The additive terms of the longitude, 1e-6 degree: Venus (A1), the
// flattening of the Earth (L' - F) and Jupiter (A2).
double AdditiveLongitude(const FundamentalArguments& a) {
    return 3958.0 * std::sin(a.A1) + 1962.0 * std::sin(a.Lp - a.F) + 318.0 * std::sin(a.A2);
}

// A rate in degrees per Julian century (the linear terms of equations 47.1
// to 47.5 and of A1, A2) in radians per day.
constexpr double PerDay(double degreesPerCentury) {
    return degreesPerCentury * kRadiansPerDegree / kDaysPerJulianCentury;
}
constexpr double kRateLp = PerDay(481267.88123421);
constexpr double kRateD = PerDay(445267.1114034);
constexpr double kRateM = PerDay(35999.0502909);
constexpr double kRateMp = PerDay(477198.8675055);
constexpr double kRateF = PerDay(483202.0175233);
constexpr double kRateA1 = PerDay(131.849);
constexpr double kRateA2 = PerDay(479264.290);

// The rate of each row's argument in table 47.A, radians per day.
constexpr auto kRowRates = [] {
    std::array<double, detail::kTable47A.size()> rates{};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const auto& row = detail::kTable47A[i];
        rates[i] = row.d * kRateD + row.m * kRateM + row.mp * kRateMp + row.f * kRateF;
    }
    return rates;
}();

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
    sigmaL += AdditiveLongitude(a);
    sigmaB += -2235.0 * std::sin(a.Lp) + 382.0 * std::sin(a.A3) + 175.0 * std::sin(a.A1 - a.F) +
              175.0 * std::sin(a.A1 + a.F) + 127.0 * std::sin(a.Lp - a.Mp) -
              115.0 * std::sin(a.Lp + a.Mp);

    EclipticPosition p;
    p.longitude = ReducedRadians(a.Lp + sigmaL * 1e-6 * kRadiansPerDegree);
    p.latitude = sigmaB * 1e-6 * kRadiansPerDegree;
    p.distance = 385000.56 + sigmaR * 1e-3;
    return p;
}

LongitudeAndRate MoonLongitudeAndRate(const FundamentalArguments& a,
                                      const ArgumentMultiples& multiples) {
    const double e = a.E;
    const double e2 = e * e;
    double sigmaL = 0.0;
    double rate = 0.0;
    for (std::size_t i = 0; i < detail::kTable47A.size(); ++i) {
        const auto& row = detail::kTable47A[i];
        const SinCos arg = multiples.Of(row.d, row.m, row.mp, row.f);
        const double coefficient = EccentricityFactor(row.m, e, e2) * row.sigma_l;
        sigmaL += coefficient * arg.sin;
        rate += coefficient * arg.cos * kRowRates[i];
    }
    // The additive terms as AdditiveLongitude sums them, with their rates.
    const SinCos a1 = SinCosOf(a.A1);
    const SinCos flattening = SinCosOf(a.Lp - a.F);
    const SinCos a2 = SinCosOf(a.A2);
    sigmaL += 3958.0 * a1.sin + 1962.0 * flattening.sin + 318.0 * a2.sin;
    rate += 3958.0 * a1.cos * kRateA1 + 1962.0 * flattening.cos * (kRateLp - kRateF) +
            318.0 * a2.cos * kRateA2;
    LongitudeAndRate result;
    result.longitude = ReducedRadians(a.Lp + sigmaL * 1e-6 * kRadiansPerDegree);
    result.rate = kRateLp + rate * 1e-6 * kRadiansPerDegree;
    return result;
}

}  // namespace ephemeris
