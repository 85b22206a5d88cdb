/*
 * Checks TerminatorText, which turns a terminator longitude into display text. Within 0.05 of the
 * prime meridian, or of +180 only, it gives a meridian label. Otherwise it gives the magnitude
 * rounded half away from zero, followed by E for positive longitudes and W for the rest. The text
 * comes in whole degrees or with one decimal, using the decimal separator the caller passes. Each
 * case lists the expected text in both modes.
 */
#include "co_longitude/terminator_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace co_longitude {
namespace {

struct Case {
    double longitude;
    const char* wholeDegrees;
    const char* oneDecimal;
};

TEST(TerminatorText, FollowsTheMeridianAndEastWestRules) {
    const Case cases[] = {
        // Within 0.05 of the prime meridian (strict).
        {0.0, "0 : meridian", "0 : meridian"},
        {0.03, "0 : meridian", "0 : meridian"},
        {-0.04, "0 : meridian", "0 : meridian"},
        {std::nextafter(0.05, 0.0), "0 : meridian", "0 : meridian"},
        {0.05, "0 E", "0.1 E"},
        {-0.05, "0 W", "0.1 W"},
        {0.4, "0 E", "0.4 E"},
        // Within 0.05 of +180 only.
        {179.97, "180 : meridian", "180 : meridian"},
        {180.0, "180 : meridian", "180 : meridian"},
        {179.95, "180 E", "179.9 E"},  // 180 - 179.95 is a hair above 0.05
        {-179.97, "180 W", "180.0 W"},
        {-180.0, "180 W", "180.0 W"},
        // East positive, west otherwise, the magnitude rounded half away.
        {168.49, "168 E", "168.5 E"},
        {-11.51, "12 W", "11.5 W"},
        {154.59, "155 E", "154.6 E"},
        {-25.41, "25 W", "25.4 W"},
        {-167.17, "167 W", "167.2 W"},
        {12.83, "13 E", "12.8 E"},
        {153.25, "153 E", "153.3 E"},
        {-26.75, "27 W", "26.8 W"},
        {16.5, "17 E", "16.5 E"},
        {-163.5, "164 W", "163.5 W"},
    };
    // The flag true asks for whole degrees and false for one decimal, matching the two expected
    // columns of each case.
    for (const Case& c : cases) {
        EXPECT_EQ(TerminatorText(c.longitude, true, "."), c.wholeDegrees) << c.longitude;
        EXPECT_EQ(TerminatorText(c.longitude, false, "."), c.oneDecimal) << c.longitude;
    }
}

TEST(TerminatorText, WritesTheDecimalSeparatorItIsGiven) {
    EXPECT_EQ(TerminatorText(168.49, false, ","), "168,5 E");
    EXPECT_EQ(TerminatorText(-179.97, false, ","), "180,0 W");
    EXPECT_EQ(TerminatorText(168.49, true, ","), "168 E");
    // Meridian labels carry no decimal part, so the separator never shows up in them.
    EXPECT_EQ(TerminatorText(0.03, false, ","), "0 : meridian");
}

}  // namespace
}  // namespace co_longitude
