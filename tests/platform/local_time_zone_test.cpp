// The local time zone at the changes of the clock: skipped local times, the
// repeated hour read as standard time, and zones whose changes are not a
// one-hour daylight saving at 2:00.
#include "platform/local_time_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/date_time_conversion.h"

namespace {

using platform::ELocalTimeInvalid;
using platform::LocalTimeZone;
using platform::ToDateTime;

// Builds a local wall-clock value as the program's double date-time through ToDateTime. The tests
// compare these doubles exactly, so two values built from the same fields must be equal.
double Local(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0) {
    return ToDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

// Wraps the named tz database zone. An unknown id makes the constructor throw
// std::invalid_argument, as the last test of the namespace shows.
LocalTimeZone Zone(const char* id) {
    return LocalTimeZone(QTimeZone(id));
}

// One row of the offset table. It holds the zone id, the local time, and the expected offset from
// UTC in seconds, east positive; for example, Berlin in winter is 3600. The offset is empty when
// that local time never occurs, and the label is there only for the failure trace.
struct OffsetCase {
    const char* zone;
    double local;
    std::optional<int> offset;  // none: the local time is skipped
    const char* why;
};

// An empty offset under a name that reads as the meaning of the row.
constexpr std::nullopt_t kSkipped = std::nullopt;

// Each row is checked against every query. A skipped time must be refused by all four, so a query
// that quietly returned a neighbouring offset would fail here.
TEST(LocalTimeZoneTest, OffsetsAroundTheChangesOfTheClock) {
    const OffsetCase cases[] = {
        {"Europe/Berlin", Local(2022, 1, 1, 12, 0), 3600, "winter"},
        {"Europe/Berlin", Local(2022, 3, 27, 1, 59, 59), 3600, "last second before the gap"},
        {"Europe/Berlin", Local(2022, 3, 27, 2, 0), kSkipped, "first skipped second"},
        {"Europe/Berlin", Local(2022, 3, 27, 2, 30), kSkipped, "inside the gap"},
        {"Europe/Berlin", Local(2022, 3, 27, 2, 59, 59, 999), kSkipped, "last skipped ms"},
        {"Europe/Berlin", Local(2022, 3, 27, 3, 0), 7200, "first summer time"},
        {"Europe/Berlin", Local(2022, 10, 30, 1, 59, 59), 7200, "before the repeated hour"},
        {"Europe/Berlin", Local(2022, 10, 30, 2, 0), 3600, "repeated hour: standard"},
        {"Europe/Berlin", Local(2022, 10, 30, 2, 59, 59), 3600, "repeated hour: standard"},
        {"Europe/Berlin", Local(2022, 10, 30, 3, 0), 3600, "after the repeated hour"},
        {"America/Los_Angeles", Local(2022, 3, 13, 2, 30), kSkipped, "spring gap"},
        {"America/Los_Angeles", Local(2022, 7, 1, 12, 0), -25200, "summer"},
        {"America/Los_Angeles", Local(2022, 11, 6, 1, 30), -28800, "repeated hour: standard"},
        // Winter is the negative daylight saving of the tz database here.
        {"Europe/Dublin", Local(2022, 1, 15, 12, 0), 0, "winter"},
        {"Europe/Dublin", Local(2022, 3, 27, 1, 30), kSkipped, "spring gap"},
        {"Europe/Dublin", Local(2022, 7, 1, 12, 0), 3600, "summer"},
        {"Europe/Dublin", Local(2022, 10, 30, 1, 30), 0, "repeated hour: winter time"},
        // Half-hour daylight saving.
        {"Australia/Lord_Howe", Local(2022, 10, 2, 2, 0), kSkipped, "half-hour gap"},
        {"Australia/Lord_Howe", Local(2022, 10, 2, 2, 29, 59), kSkipped, "half-hour gap"},
        {"Australia/Lord_Howe", Local(2022, 10, 2, 2, 30), 39600, "after the gap"},
        {"Australia/Lord_Howe", Local(2022, 4, 3, 1, 45), 37800, "repeated half hour"},
        {"Australia/Lord_Howe", Local(2022, 4, 3, 1, 29), 39600, "before it"},
        // Daylight saving that starts at midnight: 0:00 itself is skipped.
        {"America/Havana", Local(2022, 3, 13, 0, 0), kSkipped, "midnight skipped"},
        {"America/Havana", Local(2022, 3, 13, 1, 0), -14400, "after the gap"},
        {"America/Havana", Local(2022, 11, 6, 0, 30), -18000, "repeated hour: standard"},
        {"America/Santiago", Local(2022, 9, 11, 0, 0), kSkipped, "midnight skipped"},
        {"America/Santiago", Local(2022, 9, 11, 1, 0), -10800, "after the gap"},
        {"America/Santiago", Local(2022, 4, 2, 23, 30), -14400, "repeated hour: standard"},
        {"Asia/Beirut", Local(2022, 3, 27, 0, 0), kSkipped, "midnight skipped"},
        {"Asia/Beirut", Local(2022, 10, 29, 23, 30), 7200, "repeated hour: standard"},
        // A whole day skipped when the zone crossed the date line.
        {"Pacific/Apia", Local(2011, 12, 29, 23, 59, 59), -36000, "last second of the 29th"},
        {"Pacific/Apia", Local(2011, 12, 30, 0, 0), kSkipped, "the skipped day"},
        {"Pacific/Apia", Local(2011, 12, 30, 12, 0), kSkipped, "the skipped day"},
        {"Pacific/Apia", Local(2011, 12, 30, 23, 59, 59), kSkipped, "the skipped day"},
        {"Pacific/Apia", Local(2011, 12, 31, 0, 0), 50400, "the day after"},
        // Changes of the standard offset, not of daylight saving.
        {"Europe/Moscow", Local(2011, 3, 27, 2, 30), kSkipped, "to permanent +4"},
        {"Europe/Moscow", Local(2014, 10, 26, 1, 30), 10800, "back to +3: later occurrence"},
        {"Asia/Pyongyang", Local(2015, 8, 14, 23, 45), 30600, "to +8:30: later occurrence"},
        {"Asia/Pyongyang", Local(2018, 5, 4, 23, 45), kSkipped, "back to +9"},
    };
    for (const OffsetCase& c : cases) {
        // The trace names the zone, the label and the local date and time in ISO form, because
        // many rows share a zone and a label.
        SCOPED_TRACE(std::string(c.zone) + ", " + c.why + ", " +
                     platform::DateOf(c.local).toString(Qt::ISODate).toStdString() + " " +
                     platform::TimeOf(c.local).toString(Qt::ISODateWithMs).toStdString());
        const LocalTimeZone zone = Zone(c.zone);
        // An empty offset means the wall clock never shows this time. Offset, name, conversion and
        // the combined search must each throw the same exception, and the row then ends.
        if (!c.offset) {
            EXPECT_THROW(zone.OffsetSeconds(c.local), ELocalTimeInvalid);
            EXPECT_THROW(zone.DisplayName(c.local), ELocalTimeInvalid);
            EXPECT_THROW(zone.LocalToUniversal(c.local), ELocalTimeInvalid);
            EXPECT_THROW(zone.Resolve(c.local), ELocalTimeInvalid);
            continue;
        }
        EXPECT_EQ(zone.OffsetSeconds(c.local), *c.offset);
        const double universal = zone.LocalToUniversal(c.local);
        // Local minus universal is a number of days, and multiplying by 86 400 000 gives
        // milliseconds; rounding absorbs floating-point error. For example, Berlin at noon in July
        // gives 2/24 of a day, which is 7 200 000 ms, equal to 7200 × 1000.
        EXPECT_EQ(std::llround((c.local - universal) * 86400000.0), *c.offset * 1000LL);
        // Back to local time: the same wall clock.
        EXPECT_EQ(zone.UniversalToLocal(universal), c.local);
        // The three answers of one search are those of the three searches.
        const platform::ResolvedLocalTime resolved = zone.Resolve(c.local);
        // Exact equality: the combined search must give the very same double as LocalToUniversal,
        // not merely a close one.
        EXPECT_EQ(resolved.Universal, universal);
        EXPECT_EQ(resolved.OffsetSeconds, *c.offset);
        EXPECT_EQ(resolved.DisplayName, zone.DisplayName(c.local));
    }
}

// The message writes the date as day/month/year and the time with seconds.
TEST(LocalTimeZoneTest, TheSkippedTimeMessageNamesTheLocalDateAndTime) {
    try {
        Zone("Europe/Berlin").OffsetSeconds(Local(2022, 3, 27, 2, 30));
        // Reached only when the skipped time was accepted.
        FAIL() << "no exception";
    } catch (const ELocalTimeInvalid& error) {
        EXPECT_STREQ(error.what(),
                     "The local time 27/03/2022 02:30:00 is invalid: it lies in the missing "
                     "period before daylight saving time.");
    }
}

// In Los Angeles, 0:59 on 6 November 2022 comes before the repeated hour and is still daylight
// time. At 1:30 the time lies inside the repeated hour and takes the standard name.
TEST(LocalTimeZoneTest, DisplayNameIsTheDaylightNameOnlyInDaylightTime) {
    const QTimeZone qtZone("America/Los_Angeles");
    const QString standard = qtZone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    const QString daylight = qtZone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName);
    // Precondition: if the two names were equal, the checks below would pass whatever name was
    // chosen.
    ASSERT_NE(standard, daylight);

    const LocalTimeZone zone(qtZone);
    EXPECT_EQ(zone.DisplayName(Local(2022, 7, 1, 12, 0)), daylight);
    EXPECT_EQ(zone.DisplayName(Local(2022, 1, 1, 12, 0)), standard);
    EXPECT_EQ(zone.DisplayName(Local(2022, 11, 6, 0, 59)), daylight);
    EXPECT_EQ(zone.DisplayName(Local(2022, 11, 6, 1, 30)), standard) << "repeated hour";

    const QTimeZone berlin("Europe/Berlin");
    // In Berlin, 2:30 on 30 October 2022 lies in the repeated hour, so it is read as standard time
    // and named accordingly.
    EXPECT_EQ(LocalTimeZone(berlin).DisplayName(Local(2022, 10, 30, 2, 30)),
              berlin.displayName(QTimeZone::StandardTime, QTimeZone::LongName));
}

TEST(LocalTimeZoneTest, MovesToUniversalTimeAtMillisecondResolution) {
    const LocalTimeZone berlin = Zone("Europe/Berlin");
    // Berlin in July is two hours ahead of UTC, so 12:00:00.123 becomes 10:00:00.123 with the
    // milliseconds kept.
    EXPECT_EQ(berlin.LocalToUniversal(Local(2022, 7, 1, 12, 0, 0, 123)),
              Local(2022, 7, 1, 10, 0, 0, 123));
    // Across midnight and the year, and before 1899 (whole days negative).
    EXPECT_EQ(berlin.LocalToUniversal(Local(2023, 1, 1, 0, 30)), Local(2022, 12, 31, 23, 30));
    // New York in winter is five hours behind UTC, so 02:00 UTC on 1 January becomes 21:00 on 31
    // December.
    EXPECT_EQ(Zone("America/New_York").UniversalToLocal(Local(2023, 1, 1, 2, 0)),
              Local(2022, 12, 31, 21, 0));
    // Tokyo is nine hours ahead, so 06:00 local on 29 December 1899 becomes 21:00 UTC on the day
    // before.
    EXPECT_EQ(Zone("Asia/Tokyo").LocalToUniversal(Local(1899, 12, 29, 6, 0)),
              Local(1899, 12, 28, 21, 0));
}

TEST(LocalTimeZoneTest, UniversalToLocalNeverFails) {
    const LocalTimeZone berlin = Zone("Europe/Berlin");
    // 01:00 UTC is the instant of the spring change: 03:00 summer time.
    EXPECT_EQ(berlin.UniversalToLocal(Local(2022, 3, 27, 1, 0)), Local(2022, 3, 27, 3, 0));
    EXPECT_EQ(berlin.UniversalToLocal(Local(2022, 3, 27, 0, 59, 59)),
              Local(2022, 3, 27, 1, 59, 59));
    // Both readings of the repeated hour come from Universal Time.
    EXPECT_EQ(berlin.UniversalToLocal(Local(2022, 10, 30, 0, 30)), Local(2022, 10, 30, 2, 30));
    // Here 00:30 UTC is 02:30 summer time (+2) and 01:30 UTC is 02:30 standard time (+1). Two
    // instants give the same wall clock, and neither is refused.
    EXPECT_EQ(berlin.UniversalToLocal(Local(2022, 10, 30, 1, 30)), Local(2022, 10, 30, 2, 30));
    // A NaN input gives NaN back rather than an exception.
    EXPECT_TRUE(std::isnan(berlin.UniversalToLocal(std::nan(""))));
}

TEST(LocalTimeZoneTest, AValueThatIsNoDateIsRefusedWithAClearError) {
    const LocalTimeZone berlin = Zone("Europe/Berlin");
    // NaN, infinity and a huge negative number are no dates. Each query must throw
    // ELocalTimeInvalid rather than another error or a made-up answer.
    for (double value : {std::nan(""), HUGE_VAL, -1e300}) {
        EXPECT_THROW(berlin.OffsetSeconds(value), ELocalTimeInvalid) << value;
        EXPECT_THROW(berlin.DisplayName(value), ELocalTimeInvalid) << value;
        EXPECT_THROW(berlin.LocalToUniversal(value), ELocalTimeInvalid) << value;
    }
}

TEST(LocalTimeZoneTest, AnUnknownZoneIsRefusedAndTheSystemZoneIsValid) {
    // An unknown zone is refused when the object is built; a default-constructed zone holds a
    // valid QTimeZone.
    EXPECT_THROW(LocalTimeZone(QTimeZone("Nowhere/Atlantis")), std::invalid_argument);
    EXPECT_TRUE(LocalTimeZone().Zone().isValid());
}

}  // namespace

// The zone keeps the intervals between its transitions that it was asked
// about. One zone asked about local and universal times across the centuries
// and next to transitions answers as a fresh zone does for each question.
TEST(LocalTimeZoneTest, AKeptZoneAnswersAsAFreshOne) {
    // The zones include a half-hour daylight saving (Lord_Howe) and offsets that are not whole
    // hours (St_Johns, Kolkata).
    for (const char* id :
         {"Europe/Berlin", "Australia/Lord_Howe", "America/St_Johns", "Asia/Kolkata"}) {
        SCOPED_TRACE(id);
        const QTimeZone qzone(id);
        // One object serves every question of the loop below, so whatever it keeps from earlier
        // questions is used by later ones.
        const LocalTimeZone kept(qzone);
        std::vector<double> locals;
        // Every 3001 days and 7 hours 13 minutes from 1600 to 3999.
        for (double local = Local(1600, 1, 2, 0, 0); local < Local(3999, 12, 30, 0, 0);
             local += 3001.0 + (7 * 60 + 13) / 1440.0) {
            // The step is 3001 days plus 433 minutes (433/1440 of a day). Samples therefore land
            // on varied dates and times of day from 1600 to 3999.
            locals.push_back(local);
        }
        // The seconds around the transitions of three years.
        for (const QTimeZone::OffsetData& t :
             qzone.transitions(QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc()),
                               QDateTime(QDate(2022, 12, 31), QTime(0, 0), QTimeZone::utc()))) {
            // Each transition instant is turned into the zone's wall clock and then into the
            // program's double.
            const QDateTime wall = t.atUtc.toTimeZone(qzone);
            const double local = ToDateTime(wall.date(), wall.time());
            // Minutes divided by 1440 give days. The samples lie just before, inside and just
            // after each gap or repeated period, up to 61 minutes away.
            for (const double minutes : {-61.0, -30.0, -1.0, 0.0, 1.0, 29.0, 59.0, 61.0}) {
                locals.push_back(local + minutes / 1440.0);
            }
        }
        for (const double local : locals) {
            // A new zone for each sample has nothing kept, so its answer is the reference.
            const LocalTimeZone fresh(qzone);
            SCOPED_TRACE(testing::Message() << "local " << local);
            std::optional<platform::ResolvedLocalTime> expected;
            try {
                expected = fresh.Resolve(local);
            } catch (const ELocalTimeInvalid&) {
                // When the fresh zone refuses a time, the kept one must refuse it too.
                EXPECT_THROW(kept.Resolve(local), ELocalTimeInvalid);
                continue;
            }
            const platform::ResolvedLocalTime got = kept.Resolve(local);
            EXPECT_EQ(got.Universal, expected->Universal);
            EXPECT_EQ(got.OffsetSeconds, expected->OffsetSeconds);
            EXPECT_EQ(got.DisplayName, expected->DisplayName);
            // The same number is also used as a universal time, so the conversion the other way is
            // compared as well.
            EXPECT_EQ(kept.UniversalToLocal(local), fresh.UniversalToLocal(local));
        }
    }
}
