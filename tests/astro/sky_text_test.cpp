#include "astro/sky_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace astro {
namespace {

struct TextCase {
    double degrees;
    const char* text;
};

TEST(RightAscensionText, HoursAndMinutes) {
    const TextCase cases[] = {
        {83.8, " 5h 35.20m"},       {181.25, "12h 05.00m"}, {0.0, " 0h 00.00m"},
        {-0.0, " 0h 00.00m"},       {15.0, " 1h 00.00m"},   {359.9, "23h 59.60m"},
        {222.447462, "14h 49.79m"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(RightAscensionText(c.degrees), c.text) << c.degrees;
    }
}

// Minutes that round to 60.00 carry into the next hour; hour 24 is written
// as a single "0".
TEST(RightAscensionText, SixtyMinutesCarry) {
    const TextCase cases[] = {
        {359.9999, "0h 00.00m"},
        {344.99999, "23h 00.00m"},
        {74.99999, " 5h 00.00m"},
        {359.99, "23h 59.96m"},  // near the carry but below it
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(RightAscensionText(c.degrees), c.text) << c.degrees;
    }
}

// The minutes round half away from zero on their exact value. 1.40625 and
// 3.28125 degrees give exactly 5.625 and 13.125 minutes (binary fractions);
// 1.28125 degrees gives minutes that come out as exactly 5.125. Rounding
// halves to even would give 05.62, 13.12 and 05.12.
TEST(RightAscensionText, ExactHalvesRoundAwayFromZero) {
    const TextCase cases[] = {
        {1.40625, " 0h 05.63m"},
        {3.28125, " 0h 13.13m"},
        {1.28125, " 0h 05.13m"},
        {15.46875, " 1h 01.88m"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(RightAscensionText(c.degrees), c.text) << c.degrees;
    }
}

// Whole turns and more are folded into one turn (the remainder keeps the
// sign), negative angles moved up by a turn.
TEST(RightAscensionText, OutOfRangeAnglesFold) {
    const TextCase cases[] = {
        {360.0, " 0h 00.00m"},
        {443.8, " 5h 35.20m"},
        {-15.0, "23h 00.00m"},
        {-276.2, " 5h 35.20m"},
        {-443.8, "18h 24.80m"},
        {720.0, " 0h 00.00m"},
        // A negative angle too small to survive the added turn is the start of
        // the circle, not an hour 24.
        {-1e-20, " 0h 00.00m"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(RightAscensionText(c.degrees), c.text) << c.degrees;
    }
}

TEST(DeclinationText, DegreesAndMinutes) {
    const TextCase cases[] = {
        {-23.4, "-23\u00B0 24.0'"},      {5.5, "+ 5\u00B0 30.0'"},  {-0.25, "- 0\u00B0 15.0'"},
        {0.0, "+ 0\u00B0 00.0'"},        {-0.0, "+ 0\u00B0 00.0'"}, {10.0, "+10\u00B0 00.0'"},
        {-10.0, "-10\u00B0 00.0'"},      {9.99, "+ 9\u00B0 59.4'"}, {13.768770, "+13\u00B0 46.1'"},
        {-10.899622, "-10\u00B0 54.0'"}, {90.0, "+90\u00B0 00.0'"}, {-90.0, "-90\u00B0 00.0'"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(DeclinationText(c.degrees), c.text) << c.degrees;
    }
}

// Minutes that round to 60.0 move the degrees one away from zero; the blank
// after the sign follows the angle, not the carried degrees.
TEST(DeclinationText, SixtyMinutesCarry) {
    const TextCase cases[] = {
        {9.99999, "+ 10\u00B0 00.0'"}, {-9.99999, "- 10\u00B0 00.0'"},
        {-0.99999, "- 1\u00B0 00.0'"}, {0.99999, "+ 1\u00B0 00.0'"},
        {23.99999, "+24\u00B0 00.0'"}, {-23.99999, "-24\u00B0 00.0'"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(DeclinationText(c.degrees), c.text) << c.degrees;
    }
}

// 0.1875 and 0.0625 degrees are exactly 11.25 and 3.75 minutes; rounding
// halves to even would give 11.2 for the first.
TEST(DeclinationText, ExactHalvesRoundAwayFromZero) {
    const TextCase cases[] = {
        {0.1875, "+ 0\u00B0 11.3'"},
        {-0.1875, "- 0\u00B0 11.3'"},
        {0.0625, "+ 0\u00B0 03.8'"},
        {12.4375, "+12\u00B0 26.3'"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(DeclinationText(c.degrees), c.text) << c.degrees;
    }
}

// Beyond +-90 the angle is replaced by the remainder of its division by 90,
// sign kept.
TEST(DeclinationText, BeyondNinetyFolds) {
    const TextCase cases[] = {
        {95.0, "+ 5\u00B0 00.0'"},
        {-95.5, "- 5\u00B0 30.0'"},
        {180.0, "+ 0\u00B0 00.0'"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(DeclinationText(c.degrees), c.text) << c.degrees;
    }
}

// A non-finite angle has no digits to show; the texts keep their layout and
// nothing is converted to an integer.
TEST(SkyText, NonFiniteAnglesShowDashes) {
    for (const double x :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(RightAscensionText(x), "--h --.--m") << x;
        EXPECT_EQ(DeclinationText(x), "---\u00B0 --.-'") << x;
    }
}

TEST(SkyText, HugeFiniteAnglesFold) {
    EXPECT_EQ(RightAscensionText(1e300).size(), 10u);
    EXPECT_EQ(DeclinationText(-1e300).size(), 11u);  // the degree sign is two bytes
}

}  // namespace
}  // namespace astro
