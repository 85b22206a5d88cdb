// Coordinate text in both directions, under a point and a comma.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "dialogs/coordinate_text.h"

namespace {

using dialogs::CoordinateToText;
using dialogs::TextToCoordinate;

TEST(CoordinateText, WritesTheGeneralFormatWithUpTo15Digits) {
    struct Case {
        double value;
        const char* separator;
        const char* text;
    };
    // The expected texts match C's %.15g output with the decimal point replaced by the separator.
    // 1234567890123456 has 16 digits, so it is rounded to 15 and written with an exponent;
    // 123456789012345 has 15 and stays in fixed notation.
    const Case cases[] = {
        {-116.6611, ".", "-116.6611"},
        {-116.6611, ",", "-116,6611"},
        {33.3936, ",", "33,3936"},
        {0.0, ".", "0"},
        {-0.0, ".", "0"},    // the sign of zero is not shown
        {12.5, "", "12.5"},  // no separator known: a point
        {0.1 + 0.2, ".", "0.3"},
        {123456789012345.0, ".", "123456789012345"},  // no group separators
        {1234567890123456.0, ".", "1.23456789012346e+15"},
        {1e20, ",", "1e+20"},
        {-2.5e-7, ",", "-2,5e-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CoordinateToText(c.value, QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.text));
    }
}

TEST(CoordinateText, ReadsSignDigitsSeparatorAndExponent) {
    struct Case {
        const char* text;
        const char* separator;
        double value;
    };
    // Surrounding spaces, a leading plus, a separator with no digit before it, and an exponent in
    // either case are all accepted.
    const Case cases[] = {
        {"12.5", ".", 12.5},  {"  -116.6611 ", ".", -116.6611},
        {"+5", ".", 5.0},     {".5", ".", 0.5},
        {"1e3", ".", 1000.0}, {"1E-2", ".", 0.01},
        {"12,5", ",", 12.5},  {"-1,5e2", ",", -150.0},
        {"33", ",", 33.0},    {"1e300", ".", 1e300},  // any number is taken, however large
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value =
            TextToCoordinate(QString::fromLatin1(c.text), QString::fromLatin1(c.separator));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked directly.
    const auto negativeZero = TextToCoordinate(QStringLiteral("-0"), QStringLiteral("."));
    ASSERT_TRUE(negativeZero.has_value());
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(CoordinateText, RejectsEverythingElse) {
    struct Case {
        const char* text;
        const char* separator;
    };
    // The rejected texts include non-finite numbers, overflow past the double range, the other
    // decimal mark, group separators, hex, a bare exponent, doubled signs, inner spaces and a
    // non-ASCII digit.
    const Case cases[] = {
        {"", "."},         {"   ", "."},     {"abc", "."},      {"nan", "."},     {"-nan", "."},
        {"inf", "."},      {"-inf", "."},    {"Infinity", "."}, {"1e999", "."},   {"-1e999", ","},
        {"1,5", "."},      {"1,000.5", "."}, {"12.5", ","},     {"1.000,5", ","}, {"12.5.3", "."},
        {"0x10", "."},     {"1e", "."},      {"--1", "."},      {"5 5", "."},     {"12,5,", ","},
        {"\xd9\xa1", "."},  // a digit of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The texts are read as UTF-8 because one case holds a multi-byte character.
        EXPECT_FALSE(TextToCoordinate(QString::fromUtf8(c.text), QString::fromLatin1(c.separator))
                         .has_value());
    }
}

// What the dialog shows, read back, is the value to 15 significant digits.
TEST(CoordinateText, ShownTextReadsBackToFifteenDigits) {
    const double values[] = {-116.6611,           33.3936,
                             0.1 + 0.2,           1.0 / 3.0,
                             -179.99999999999997, std::numeric_limits<double>::denorm_min(),
                             6.02214076e23};
    for (const char* separator : {".", ","}) {
        for (const double value : values) {
            SCOPED_TRACE(value);
            const QString text = CoordinateToText(value, QString::fromLatin1(separator));
            const auto back = TextToCoordinate(text, QString::fromLatin1(separator));
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            // The bound is relative; 15 significant digits are off by at most about 5e-15 of the
            // value. For denorm_min the bound underflows to 0, so that value must come back
            // exactly.
            EXPECT_LE(std::abs(*back - value), std::abs(value) * 1e-14);
        }
    }
}

}  // namespace
