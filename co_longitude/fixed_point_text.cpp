#include "co_longitude/fixed_point_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace co_longitude {

namespace {

constexpr std::array<std::uint64_t, 4> kPowersOfTen = {1, 10, 100, 1000};

// Above 2^52 every double is a whole number: the text is exact without any
// rounding, and the standard library writes it digit for digit.
constexpr double kAllIntegersFrom = 4503599627370496.0;  // 2^52

std::string ExactText(double value, int decimals, std::string_view decimalSeparator) {
    std::array<char, 400> buffer{};  // a double's 309 integer digits fit
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

// round(magnitude * 10^decimals), halves up, for 0 <= magnitude < 2^52.
// magnitude = m / 2^shift with an integer m < 2^53, so m * 10^decimals
// (< 2^63) is exact and the division by 2^shift is a shift whose remainder
// tells below, at or above the half exactly.
std::uint64_t RoundedScaled(double magnitude, int decimals) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1) * 2^exponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // >= 1 below 2^52
    const std::uint64_t scaled = m * kPowersOfTen[static_cast<std::size_t>(decimals)];
    if (shift >= 64) {
        return 0;  // scaled < 2^63 <= half of 2^shift
    }
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return remainder >= half ? whole + 1 : whole;
}

}  // namespace

std::string FixedPointText(double value, int decimals, std::string_view decimalSeparator) {
    decimals = std::clamp(decimals, 0, 3);
    if (!std::isfinite(value) || std::fabs(value) >= kAllIntegersFrom) {
        return ExactText(value, decimals, decimalSeparator);
    }
    const std::uint64_t rounded = RoundedScaled(std::fabs(value), decimals);
    const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];

    std::string text;
    if (value < 0.0 && rounded != 0) {
        text += '-';
    }
    text += std::to_string(rounded / unit);
    if (decimals > 0) {
        const std::string fraction = std::to_string(rounded % unit);
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

}  // namespace co_longitude
