/*
 * Writes and reads coordinate numbers in the user's decimal mark. It swaps that mark with a point
 * and leaves the formatting and parsing to rules that do not depend on the locale. An empty
 * separator means a point in both directions.
 */
#include "dialogs/coordinate_text.h"

#include <QLocale>
#include <cmath>

namespace dialogs {

namespace {

const QString kPoint = QStringLiteral(".");

QString SeparatorOrPoint(const QString& decimalSeparator) {
    return decimalSeparator.isEmpty() ? kPoint : decimalSeparator;
}

}  // namespace

QString CoordinateToText(double value, const QString& decimalSeparator) {
    // QString::number always writes a point and no group separators, so the point is the only
    // character that needs swapping.
    QString text = QString::number(value, 'g', 15);
    const QString separator = SeparatorOrPoint(decimalSeparator);
    if (separator != kPoint) {
        text.replace(kPoint, separator);
    }
    return text;
}

std::optional<double> TextToCoordinate(const QString& text, const QString& decimalSeparator) {
    QString number = text.trimmed();
    if (number.isEmpty()) {
        return std::nullopt;
    }
    const QString separator = SeparatorOrPoint(decimalSeparator);
    if (separator != kPoint) {
        // A point is no decimal mark here: "12.5" under a comma locale is
        // an error, not twelve and a half.
        if (number.contains(kPoint)) {
            return std::nullopt;
        }
        // This replacement comes after the point test on purpose. Replacing first would turn
        // "12,5" under a comma into "12.5", which the test would then reject.
        number.replace(separator, kPoint);
    }
    QLocale plain = QLocale::c();
    // RejectGroupSeparator makes "1,000" fail instead of reading as 1000 when the separator is a
    // point.
    plain.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    bool ok = false;
    const double value = plain.toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace dialogs
