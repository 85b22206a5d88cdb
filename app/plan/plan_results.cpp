/*
 * Text helpers shared by the result formats: the lighting side as a word, a Julian Day as local
 * ISO 8601 with the zone's offset, and a number with fixed decimals in the C locale.
 */
#include "app/plan/plan_results.h"

#include <QDateTime>
#include <cmath>

namespace plan {
namespace {

// The Julian Day of 1970-01-01 0h UT.
constexpr double kUnixEpochJd = 2440587.5;

}  // namespace

QString LightingName(planner::Lighting side) {
    return side == planner::Lighting::Sunrise ? QStringLiteral("sunrise")
                                              : QStringLiteral("sunset");
}

QString LocalIsoText(double jdUt, const QTimeZone& zone) {
    // The time is rounded to the nearest second first. The offset is then split into hours and
    // minutes, so −12600 s gives "-03:30".
    const auto seconds = static_cast<qint64>(std::llround((jdUt - kUnixEpochJd) * 86400.0));
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds, zone);
    const int offset = local.offsetFromUtc();
    const int magnitude = std::abs(offset);
    QString text = local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    text += offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
    text += QStringLiteral("%1:%2")
                .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    // Local mean time of the nineteenth century is offset by seconds too.
    if (magnitude % 60 != 0) {
        text += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

QString FixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // −0.004 to 2 decimals rounds to −0.0. That value compares equal to 0.0 and is replaced by
    // +0.0, giving "0.00".
    if (rounded == 0.0) {
        rounded = 0.0;  // no "-0.00"
    }
    return QString::number(rounded, 'f', decimals);
}

}  // namespace plan
