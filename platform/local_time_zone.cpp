#include "platform/local_time_zone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "datetime/date_time_value.h"

namespace platform {

namespace {

using datetime::kMillisecondsPerDay;
// Days from 30 December 1899 (TDateTime zero) to 1 January 1970 (epoch),
// whose Julian Day number is 2440588.
constexpr qint64 kUnixEpochAsDateTime = 2440588 - datetime::kDateTimeEpochJulianDay;
// No offset of the tz database reaches a day (the extremes, local mean times
// of the nineteenth century, stay below 16 hours), so every UTC instant whose
// wall clock can read a given local time lies within a day of it.
constexpr qint64 kSearchWindowMs = kMillisecondsPerDay;

// A TDateTime read as milliseconds since 1970 (the fields of its wall clock,
// as if they were UTC). False for a value that is no date (SplitDateTime).
bool ToEpochMs(datetime::TDateTime value, qint64& ms) {
    const std::optional<datetime::DateTimeParts> parts = datetime::SplitDateTime(value);
    if (!parts) {
        return false;
    }
    ms = (parts->DaysSinceEpoch - kUnixEpochAsDateTime) * kMillisecondsPerDay + parts->Milliseconds;
    return true;
}

datetime::TDateTime FromEpochMs(qint64 ms) {
    qint64 days = ms / kMillisecondsPerDay;
    qint64 rest = ms % kMillisecondsPerDay;
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        days -= 1;
    }
    return static_cast<double>(days + kUnixEpochAsDateTime) +
           static_cast<double>(rest) / kMillisecondsPerDay;
}

QDateTime UtcInstant(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

QString WallClockText(qint64 localMs) {
    return UtcInstant(localMs).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

[[noreturn]] void ThrowNotADateTime() {
    throw ELocalTimeInvalid("The local time is not a valid date and time.");
}

[[noreturn]] void ThrowSkipped(qint64 localMs) {
    const QString text = QStringLiteral(
                             "The local time %1 is invalid: it lies in the missing period "
                             "before daylight saving time.")
                             .arg(WallClockText(localMs));
    throw ELocalTimeInvalid(text.toStdString());
}

QTimeZone ValidOrThrow(QTimeZone zone) {
    if (!zone.isValid()) {
        throw std::invalid_argument("Unknown time zone.");
    }
    return zone;
}

}  // namespace

LocalTimeZone::LocalTimeZone() : zone_(SystemTimeZoneOrUtc()) {}

LocalTimeZone::LocalTimeZone(QTimeZone zone) : zone_(ValidOrThrow(std::move(zone))) {}

qint64 LocalTimeZone::LocalMs(datetime::TDateTime local) {
    qint64 localMs = 0;
    if (!ToEpochMs(local, localMs)) {
        ThrowNotADateTime();
    }
    return localMs;
}

// The UTC instant whose wall clock in this zone reads `localMs`. Every offset
// in force within a day of the local time is a candidate; a candidate o is a
// solution when the offset in force at localMs - o is o itself. No solution:
// the local time was skipped. Several: it was repeated, and the latest
// instant (the smallest offset, in force after the clocks went back) counts.
// This holds for any kind of change, daylight saving or a new standard
// offset, because it never asks whether an offset is daylight time.
qint64 LocalTimeZone::UniversalMsOf(qint64 localMs) const {
    const qint64 fromMs = localMs - kSearchWindowMs;
    const qint64 toMs = localMs + kSearchWindowMs;

    // Most of the time the offset does not change within the window: then
    // it is the one answer.
    const Interval& first = IntervalAt(fromMs);
    const int offsetAtStart = first.OffsetSeconds;
    if (first.UntilMs > toMs) {
        return localMs - qint64{offsetAtStart} * 1000;
    }

    QList<int> candidates{offsetAtStart};
    for (const QTimeZone::OffsetData& transition :
         zone_.transitions(UtcInstant(fromMs), UtcInstant(toMs))) {
        candidates.append(transition.offsetFromUtc);
    }
    qint64 best = 0;
    bool found = false;
    for (int offset : candidates) {
        const qint64 utcMs = localMs - qint64{offset} * 1000;
        if (IntervalAt(utcMs).OffsetSeconds == offset && (!found || utcMs > best)) {
            best = utcMs;
            found = true;
        }
    }
    if (!found) {
        ThrowSkipped(localMs);
    }
    return best;
}

LocalTimeZone::Interval& LocalTimeZone::IntervalAt(qint64 utcMs) const {
    for (std::size_t i = 0; i < intervalsKept_; ++i) {
        if (intervals_[i].FromMs <= utcMs && utcMs < intervals_[i].UntilMs) {
            return intervals_[i];
        }
    }
    const QDateTime at = UtcInstant(utcMs);
    Interval interval;
    interval.OffsetSeconds = zone_.offsetFromUtc(at);
    // A zone without transitions (or past its last one) keeps its offset for
    // ever; so does one before its first.
    const QDateTime next = zone_.nextTransition(at).atUtc;
    interval.UntilMs =
        next.isValid() ? next.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const QDateTime previous = zone_.previousTransition(UtcInstant(utcMs + 1)).atUtc;
    interval.FromMs =
        previous.isValid() ? previous.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    // Should the rules ever report a stretch that does not hold the instant,
    // it is not kept: an interval of the instant alone answers this once.
    if (!(interval.FromMs <= utcMs && utcMs < interval.UntilMs)) {
        interval.FromMs = utcMs;
        interval.UntilMs = utcMs + 1;
    }
    Interval& slot = intervals_[nextToReplace_];
    slot = interval;
    nextToReplace_ = (nextToReplace_ + 1) % intervals_.size();
    intervalsKept_ =
        std::max(intervalsKept_, nextToReplace_ == 0 ? intervals_.size() : nextToReplace_);
    return slot;
}

QString LocalTimeZone::NameAt(qint64 utcMs) const {
    const QDateTime at = UtcInstant(utcMs);
    QString name = zone_.displayName(at, QTimeZone::LongName);
    // Zones that the locale data does not name still show their abbreviation.
    if (name.isEmpty()) {
        name = zone_.abbreviation(at);
    }
    return name;
}

ResolvedLocalTime LocalTimeZone::Resolve(datetime::TDateTime local) const {
    const qint64 localMs = LocalMs(local);
    const qint64 utcMs = UniversalMsOf(localMs);
    return {FromEpochMs(utcMs), static_cast<int>((localMs - utcMs) / 1000), NameAt(utcMs)};
}

QString LocalTimeZone::DisplayName(datetime::TDateTime local) const {
    return NameAt(UniversalMsOf(LocalMs(local)));
}

int LocalTimeZone::OffsetSeconds(datetime::TDateTime local) const {
    const qint64 localMs = LocalMs(local);
    return static_cast<int>((localMs - UniversalMsOf(localMs)) / 1000);
}

datetime::TDateTime LocalTimeZone::LocalToUniversal(datetime::TDateTime local) const {
    return FromEpochMs(UniversalMsOf(LocalMs(local)));
}

datetime::TDateTime LocalTimeZone::UniversalToLocal(datetime::TDateTime universal) const {
    qint64 utcMs = 0;
    // Nothing to convert: a value that is no instant is handed back unchanged.
    if (!ToEpochMs(universal, utcMs)) {
        return universal;
    }
    const int offset = IntervalAt(utcMs).OffsetSeconds;
    return FromEpochMs(utcMs + qint64{offset} * 1000);
}

}  // namespace platform
