// The Earth's heliocentric series (earth_terms.h: VSOP87, Meeus, Astronomical
// Algorithms, 2nd ed., chapter 32 and Appendix III) summed at one instant,
// each power of tau with its derivative. The 185 terms turn at only 68
// distinct rates: a rate recurs in the higher powers of tau and in the
// latitude and distance, printed there to fewer digits. So each distinct
// rate's sine and cosine at the instant is computed once, and a term
// A cos(B + C tau) comes from it by angle addition with A cos B and A sin B,
// taken once for all. Rates that agree to 0.006 radian per millennium (the
// rounding of the print) count as one, the first printed (the most precise)
// standing for them. Against the terms summed one by one that moves the
// Sun's longitude by less than 0.00002" over 1900-2100 (its latitude by
// 0.0001", its distance by 1e-9 AU), and each by 0.003" over 1000-3000.
#pragma once

#include <array>

namespace ephemeris {

// A sum of one series and its derivative: 1e-8 radian (L, B) or 1e-8 AU (R),
// and the same per Julian millennium.
struct SeriesValue {
    double value = 0.0;
    double rate = 0.0;
};

// L0..L3, B0..B3 and R0..R2 (the powers of tau that multiply them are left to
// the caller).
struct EarthSeries {
    std::array<SeriesValue, 4> L;
    std::array<SeriesValue, 4> B;
    std::array<SeriesValue, 3> R;
};

// tau: Julian millennia of TT from J2000.0.
EarthSeries EarthSeriesAt(double tau);

// L0 + L1 tau + L2 tau^2 + ... and its derivative, from the sums of a
// quantity's series.
template <std::size_t N>
SeriesValue PolynomialInTau(const std::array<SeriesValue, N>& parts, double tau) {
    SeriesValue result;
    double power = 1.0;
    double previousPower = 0.0;  // tau^(n-1), for the derivative of tau^n
    for (std::size_t n = 0; n < N; ++n) {
        result.value += parts[n].value * power;
        result.rate +=
            parts[n].rate * power + static_cast<double>(n) * parts[n].value * previousPower;
        previousPower = power;
        power *= tau;
    }
    return result;
}

}  // namespace ephemeris
