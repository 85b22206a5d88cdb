#include "platform/system_time_zone.h"

#include <QDateTime>

namespace platform {

namespace {

constexpr qint64 kHalfYearMs = qint64{182} * 24 * 3600 * 1000;
constexpr qsizetype kShownSettingLength = 60;

// The setting as the user made it: TZ when it is set, else the system's.
QString SettingName() {
    const QByteArray tz = qgetenv("TZ");
    QString name = QString::fromLocal8Bit(tz.isNull() ? QTimeZone::systemTimeZoneId() : tz);
    if (name.size() > kShownSettingLength) {
        name = name.left(kShownSettingLength) + QLatin1String("...");
    }
    // Whatever the setting holds, the message stays one printable line.
    for (QChar& c : name) {
        if (!c.isPrint()) {
            c = QLatin1Char('?');
        }
    }
    return name;
}

// Whether the zone's offset is the C library's local offset at `utcMs`.
bool AgreesWithTheCLibrary(const QTimeZone& zone, qint64 utcMs) {
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc());
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime);
    return zone.offsetFromUtc(utc) == local.offsetFromUtc();
}

}  // namespace

SystemTimeZone ReadSystemTimeZone() {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (zone.isValid() && AgreesWithTheCLibrary(zone, now) &&
        AgreesWithTheCLibrary(zone, now + kHalfYearMs)) {
        return {zone, QString()};
    }
    return {QTimeZone::utc(),
            QStringLiteral("System time zone '%1' not understood; using UTC").arg(SettingName())};
}

QTimeZone SystemTimeZoneOrUtc() {
    return ReadSystemTimeZone().Zone;
}

}  // namespace platform
