/*
 * Turns a selenographic longitude into the text after a terminator's label: a meridian within 0.05
 * of 0 or +180, otherwise whole or one-decimal degrees followed by E or W.
 */
#include "co_longitude/terminator_text.h"

#include <cmath>

#include "co_longitude/fixed_point_text.h"

namespace co_longitude {

namespace {
constexpr double kMeridianBand = 0.05;  // degrees
}

std::string TerminatorText(double longitude, bool integerDegrees,
                           std::string_view decimalSeparator) {
    if (std::fabs(longitude) < kMeridianBand) {
        return "0 : meridian";
    }
    // Near -180 this difference is about 360 (180 - (-179.97) = 359.97), so only +180 counts as
    // the meridian here.
    if (std::fabs(180.0 - longitude) < kMeridianBand) {
        return "180 : meridian";
    }
    const int decimals = integerDegrees ? 0 : 1;
    if (longitude > 0.0) {
        return FixedPointText(longitude, decimals, decimalSeparator) + " E";
    }
    return FixedPointText(std::fabs(longitude), decimals, decimalSeparator) + " W";
}

}  // namespace co_longitude
