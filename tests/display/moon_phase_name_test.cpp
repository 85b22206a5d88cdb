/*
 * Checks which name MoonPhaseName gives each fraction. Positive fractions up to 1 are waxing and
 * the rest down to just above -1 are waning. Anything else, including NaN, either infinity and
 * exactly -1, is "Unknown Moon".
 */
#include "app/display/moon_phase_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace display {
namespace {

struct PhaseNameCase {
    double Fraction;
    const char* Name;
};

// Each boundary from both sides: the row a boundary belongs to is the one
// whose upper end it is.
const PhaseNameCase kCases[] = {
    {1e-9, "Waxing Crescent"},
    {0.25, "Waxing Crescent"},
    {0.5, "Waxing Crescent"},
    {std::nextafter(0.5, 1.0), "Waxing Gibbous"},
    {0.75, "Waxing Gibbous"},
    {1.0, "Waxing Gibbous"},
    {std::nextafter(1.0, 2.0), "Unknown Moon"},
    {0.0, "Waning Crescent"},
    {-0.0, "Waning Crescent"},
    {-0.25, "Waning Crescent"},
    {std::nextafter(-0.5, 0.0), "Waning Crescent"},
    {-0.5, "Waning Gibbous"},
    {-0.75, "Waning Gibbous"},
    {std::nextafter(-1.0, 0.0), "Waning Gibbous"},
    {-1.0, "Unknown Moon"},
    {-1.5, "Unknown Moon"},
    {std::numeric_limits<double>::quiet_NaN(), "Unknown Moon"},
    {std::numeric_limits<double>::infinity(), "Unknown Moon"},
    {-std::numeric_limits<double>::infinity(), "Unknown Moon"},
};

TEST(MoonPhaseName, EachFractionGetsTheNameOfItsRow) {
    for (const PhaseNameCase& c : kCases) {
        // Both signed zeros fall in the Waning Crescent row, whose upper end is 0. A fraction just
        // above 0.5 already reads Waxing Gibbous.
        EXPECT_EQ(MoonPhaseName(c.Fraction).toStdString(), c.Name) << "fraction " << c.Fraction;
    }
}

}  // namespace
}  // namespace display
