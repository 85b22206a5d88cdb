// Text of a longitude or latitude in the settings dialog, in the user's
// decimal notation.
#pragma once

#include <QString>
#include <optional>

namespace dialogs {

// General number format with up to 15 significant digits, no group
// separators, ASCII digits and sign, and `decimalSeparator` in place of the
// point: -116.6611 under ".", -116,6611 under ",", 1e+20 for large values.
QString CoordinateToText(double value, const QString& decimalSeparator);

// Reads what a user typed: optional sign, digits with `decimalSeparator`,
// optional exponent, blanks around it ignored. No group separators, no
// point when the separator is something else. Empty text, anything else and
// every non-finite result ("nan", "inf", an overflowing exponent) give
// nothing.
std::optional<double> TextToCoordinate(const QString& text, const QString& decimalSeparator);

}  // namespace dialogs
