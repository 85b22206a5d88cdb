// Compares a computed value with a figure as the published examples print
// it: the value must round to the printed figure, so the tolerance is half a
// unit of the figure's last printed decimal.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace astro_test {

inline ::testing::AssertionResult MatchesPrinted(double actual, const std::string& printed) {
    const std::size_t point = printed.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    const double expected = std::strtod(printed.c_str(), nullptr);
    const double tolerance = 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    char text[96];
    std::snprintf(text, sizeof text, "%.*f", decimals + 3, actual);
    return ::testing::AssertionFailure()
           << "computed " << text << ", printed " << printed << " (tolerance " << tolerance << ")";
}

// Checks one field of a published example; an empty text is a field the
// example does not print.
inline void ExpectPrinted(double actual, const char* printed, const char* field) {
    if (*printed != '\0') {
        EXPECT_TRUE(MatchesPrinted(actual, printed)) << field;
    }
}

}  // namespace astro_test
