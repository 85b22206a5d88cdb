#include "co_longitude/fixed_point_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace co_longitude {
namespace {

struct Case {
    double value;
    int decimals;
    const char* expected;
};

TEST(FixedPointText, RoundsHalvesOfTheExactDoubleAwayFromZero) {
    const Case cases[] = {
        // Exact halves of the double: away from zero (half-to-even gets
        // 16.5, 2.5 and 0.25 wrong).
        {16.5, 0, "17"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {343.5, 0, "344"},
        {206.75, 1, "206.8"},
        {0.25, 1, "0.3"},
        {153.25, 1, "153.3"},
        {-16.5, 0, "-17"},
        {-26.75, 1, "-26.8"},
        // Decimal halves whose double lies below or above the half.
        {0.15, 1, "0.1"},    // 0.1499999999999999944...
        {0.35, 1, "0.3"},    // 0.3499999999999999777...
        {0.45, 1, "0.5"},    // 0.4500000000000000111...
        {0.05, 1, "0.1"},    // 0.0500000000000000027...
        {2.675, 2, "2.67"},  // 2.6749999999999998223...
        {1.005, 2, "1.00"},  // 1.0049999999999998934...
        // Plain rounding.
        {191.51, 1, "191.5"},
        {191.51, 0, "192"},
        {168.49, 1, "168.5"},
        {168.49, 0, "168"},
        {0.05, 0, "0"},
        {0.4, 0, "0"},
        {359.96, 1, "360.0"},
        {999.95, 1, "1000.0"},  // 999.9500000000000454...
        {12345.5, 0, "12346"},  // no thousands separator
        {0.0, 1, "0.0"},
        {0.0, 0, "0"},
        {7.0, 3, "7.000"},
        {0.001, 3, "0.001"},
        // A result of zero carries no sign.
        {-0.4, 0, "0"},
        {-0.04, 1, "0.0"},
        {-0.0, 0, "0"},
        // Tiny and huge magnitudes.
        {5e-324, 1, "0.0"},
        {4503599627370495.5, 0, "4503599627370496"},
        {4503599627370495.5, 1, "4503599627370495.5"},
        {9007199254740993.0, 0, "9007199254740992"},
        {1e20, 1, "100000000000000000000.0"},
        {-1e20, 0, "-100000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedPointText(c.value, c.decimals, "."), c.expected)
            << std::hexfloat << c.value << " with " << c.decimals << " decimals";
    }
}

TEST(FixedPointText, RoundsTheDoubleJustBelowAHalfDown) {
    const Case cases[] = {
        {std::nextafter(16.5, 0.0), 0, "16"},      {std::nextafter(0.5, 0.0), 0, "0"},
        {std::nextafter(206.75, 0.0), 1, "206.7"}, {std::nextafter(343.5, 0.0), 0, "343"},
        {std::nextafter(-16.5, 0.0), 0, "-16"},    {std::nextafter(16.5, 100.0), 0, "17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedPointText(c.value, c.decimals, "."), c.expected) << std::hexfloat << c.value;
    }
}

TEST(FixedPointText, WritesTheSeparatorItIsGiven) {
    EXPECT_EQ(FixedPointText(191.51, 1, ","), "191,5");
    EXPECT_EQ(FixedPointText(191.51, 0, ","), "192");
    EXPECT_EQ(FixedPointText(-26.75, 1, "\xD9\xAB"),
              "-26\xD9\xAB"
              "8");  // Arabic separator
    EXPECT_EQ(FixedPointText(1e20, 1, ","), "100000000000000000000,0");
    EXPECT_EQ(FixedPointText(3.25, 2, " dec "), "3 dec 25");
}

TEST(FixedPointText, ClampsTheDecimalsToZeroToThree) {
    EXPECT_EQ(FixedPointText(1.5, -1, "."), "2");
    EXPECT_EQ(FixedPointText(1.5, std::numeric_limits<int>::min(), "."), "2");
    EXPECT_EQ(FixedPointText(1.2345, 7, "."), "1.234");  // 1.23449999999999993...
    EXPECT_EQ(FixedPointText(1.5, std::numeric_limits<int>::max(), "."), "1.500");
}

TEST(FixedPointText, NamesNonNumbers) {
    EXPECT_EQ(FixedPointText(std::nan(""), 1, "."), "nan");
    EXPECT_EQ(FixedPointText(std::numeric_limits<double>::infinity(), 0, "."), "inf");
    EXPECT_EQ(FixedPointText(-std::numeric_limits<double>::infinity(), 1, "."), "-inf");
}

// The standard library writes the exact decimal expansion of a double when
// asked for enough digits (80 cover every double of magnitude 1e-3 and up); rounding that text half
// away from zero by hand is an independent account of what the text must be.
std::string ByExactExpansion(double value, int decimals) {
    std::array<char, 512> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed, 80)
                         .ptr;
    std::string digits(buffer.data(), end);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    const std::string rest = digits.substr(point + 1 + decimals);
    if (rest[0] >= '5') {  // at or above the half: up
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, whole);
    if (decimals > 0) {
        text += "." + kept.substr(whole);
    }
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? "-" + text : text;
}

// k thousandths rounded to `decimals` on the decimal value, halves away.
std::string ByDecimalValue(int k, int decimals) {
    const int unit = decimals == 0 ? 1000 : 100;
    const int magnitude = std::abs(k);
    const int rounded = magnitude / unit + (2 * (magnitude % unit) > unit ? 1 : 0);
    std::string text = std::to_string(decimals == 0 ? rounded : rounded / 10);
    if (decimals == 1) {
        text += "." + std::to_string(rounded % 10);
    }
    return k < 0 && rounded != 0 ? "-" + text : text;
}

// Every thousandth of a degree between -360 and 360 (the hundredths of the
// table sums among them), in both display modes. Away from a decimal half
// the double is far too close to its decimal to round differently; at a
// decimal half only the exact expansion of the double can tell.
TEST(FixedPointText, AgreesWithTheExactValueOverEveryThousandth) {
    int failures = 0;
    for (int k = -360000; k <= 360000 && failures < 5; ++k) {
        const double value = k / 1000.0;
        for (const int decimals : {0, 1}) {
            const int unit = decimals == 0 ? 1000 : 100;
            const bool decimalHalf = 2 * (std::abs(k) % unit) == unit;
            const std::string expected =
                decimalHalf ? ByExactExpansion(value, decimals) : ByDecimalValue(k, decimals);
            if (FixedPointText(value, decimals, ".") != expected) {
                ADD_FAILURE() << std::hexfloat << value << " " << decimals << ": "
                              << FixedPointText(value, decimals, ".") << ", expected " << expected;
                ++failures;
            }
        }
    }
}

}  // namespace
}  // namespace co_longitude
