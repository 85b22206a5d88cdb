/*
 * Turns a Julian Day (UT) into local ISO 8601 text. The day becomes milliseconds since the Unix
 * epoch and then whole seconds. The zone's offset at that UTC instant is added to get the wall
 * clock, and the offset itself is appended.
 */
#include "app/details/iso_local_time.h"

#include <QDateTime>
#include <cmath>

#include "app/details/julian_day.h"

namespace details {

namespace {

// Writes the offset as a sign and hours:minutes, with seconds added only when they are non-zero:
// -28800 gives "-08:00", 0 gives "+00:00", and 3208 gives "+00:53:28".
QString OffsetText(int offsetSeconds) {
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int magnitude = std::abs(offsetSeconds);
    QString text = QStringLiteral("%1%2:%3")
                       .arg(sign)
                       .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    if (magnitude % 60 != 0) {
        text += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

}  // namespace

QString LocalIsoText(double jd_ut, const QTimeZone& zone) {
    if (!std::isfinite(jd_ut)) {
        return {};
    }
    const auto utcMs =
        static_cast<qint64>(std::llround((jd_ut - kJulianDayOfUnixEpoch) * 86400000.0));
    // Whole seconds toward the past, also before 1970.
    const qint64 utcSeconds = utcMs >= 0 ? utcMs / 1000 : -((-utcMs + 999) / 1000);
    // The offset is asked for at the UTC instant rather than at a local time, so a wall clock
    // inside a skipped or repeated hour never has to be resolved.
    const int offset =
        zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc()));
    // Formatting the shifted instant as UTC prints the local wall clock without a second zone
    // lookup.
    const QDateTime wallClock =
        QDateTime::fromSecsSinceEpoch(utcSeconds + offset, QTimeZone::utc());
    return wallClock.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + OffsetText(offset);
}

}  // namespace details
