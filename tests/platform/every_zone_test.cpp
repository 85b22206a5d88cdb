// Every zone of the system's tz database, at its changes of the clock from
// 1900 to 2037 that lie more than two days from the next one: the local times
// just before, inside and just after the skipped or repeated period. The
// expectation is worked out from the transition alone (offset before, offset
// after), independently of how LocalTimeZone searches. Of the changes of one
// zone that look alike (same offsets before and after, same wall-clock time)
// the first is checked: the yearly repeats of one rule add nothing.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "platform/date_time_conversion.h"
#include "platform/local_time_zone.h"

namespace {

using platform::ELocalTimeInvalid;
using platform::LocalTimeZone;

constexpr qint64 kSecond = 1000;
constexpr qint64 kDay = 86400 * kSecond;
constexpr qint64 kTwoDays = 2 * kDay;

// Milliseconds since 1970 (a UTC instant, or a wall clock read as if UTC) as
// a TDateTime.
double AsDateTime(qint64 ms) {
    const QDateTime clock = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    return platform::ToDateTime(clock.date(), clock.time());
}

std::string Describe(const QByteArray& zone, qint64 localMs) {
    return zone.toStdString() + " local " +
           QDateTime::fromMSecsSinceEpoch(localMs, QTimeZone::utc())
               .toString(Qt::ISODate)
               .toStdString();
}

// The UTC instant of local time `localMs`, or none when it is skipped.
void ExpectUniversal(const LocalTimeZone& zone, qint64 localMs, std::optional<qint64> utcMs,
                     int& failures) {
    const double local = AsDateTime(localMs);
    try {
        const double universal = zone.LocalToUniversal(local);
        if (!utcMs) {
            ADD_FAILURE() << Describe(zone.Zone().id(), localMs) << ": not refused";
            ++failures;
        } else if (universal != AsDateTime(*utcMs)) {
            ADD_FAILURE() << Describe(zone.Zone().id(), localMs) << ": "
                          << std::llround((universal - AsDateTime(*utcMs)) * 86400.0) << " s off";
            ++failures;
        }
    } catch (const ELocalTimeInvalid&) {
        if (utcMs) {
            ADD_FAILURE() << Describe(zone.Zone().id(), localMs) << ": refused";
            ++failures;
        }
    }
}

TEST(EveryZoneTest, LocalTimesAroundEachChangeOfTheClock) {
    const QDateTime from(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime to(QDate(2037, 12, 31), QTime(0, 0), QTimeZone::utc());
    int failures = 0;
    int checkedChanges = 0;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QTimeZone qtZone(id);
        if (!qtZone.isValid()) {
            continue;
        }
        const LocalTimeZone zone(qtZone);
        const QTimeZone::OffsetDataList changes = qtZone.transitions(from, to);
        std::set<std::tuple<qint64, qint64, qint64>> checkedKinds;
        for (qsizetype i = 0; i < changes.size() && failures < 20; ++i) {
            const qint64 t = changes[i].atUtc.toMSecsSinceEpoch();
            const bool alone =
                (i == 0 || t - changes[i - 1].atUtc.toMSecsSinceEpoch() > kTwoDays) &&
                (i + 1 == changes.size() ||
                 changes[i + 1].atUtc.toMSecsSinceEpoch() - t > kTwoDays);
            if (!alone) {
                continue;
            }
            const qint64 before =
                qint64{qtZone.offsetFromUtc(changes[i].atUtc.addMSecs(-1))} * kSecond;
            const qint64 after = qint64{changes[i].offsetFromUtc} * kSecond;
            const qint64 wallClockOfDay = ((t + before) % kDay + kDay) % kDay;
            if (!checkedKinds.insert({before, after, wallClockOfDay}).second) {
                continue;
            }
            ++checkedChanges;
            // The new wall clock at the change itself.
            ExpectUniversal(zone, t + after, t, failures);
            if (after >= before) {
                // The old wall clock a second before the change.
                ExpectUniversal(zone, t + before - kSecond, t - kSecond, failures);
            }
            if (after > before) {
                // Skipped: from the old wall clock at t up to the new one.
                ExpectUniversal(zone, t + before, std::nullopt, failures);
                ExpectUniversal(zone, t + after - kSecond, std::nullopt, failures);
            } else if (after < before) {
                // Repeated from the new wall clock at t up to the old one: the
                // later occurrence, after the change, counts.
                ExpectUniversal(zone, t + after - kSecond, t + after - before - kSecond, failures);
                ExpectUniversal(zone, t + before - kSecond, t + before - after - kSecond, failures);
                ExpectUniversal(zone, t + before, t + before - after, failures);
            }
        }
    }
    EXPECT_GT(checkedChanges, 500) << "the tz database seems to be missing";
}

}  // namespace
