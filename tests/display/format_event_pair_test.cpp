/*
 * Checks that FormatEventPair turns a pair of Universal Time instants into one window line and the
 * local day of each instant, under a fixture built from a zone, a date picture and separators. An
 * absent instant adds nothing; one instant ends in " local time"; two are joined by "   -   ". The
 * expected texts are kept as hand-worked strings.
 */
#include "app/display/format_event_pair.h"

#include <gtest/gtest.h>

#include "display_fixture.h"

namespace display {
namespace {

// A stamp of -1 day and -1 second marks an absent instant; its expected local day is -1 as well.
const datetime::DayStamp kNone{-1, -1};

struct EventPairCase {
    const char* Title;
    const char* Zone;
    const char* Picture;
    const char* DateSeparator;
    const char* TimeSeparator;
    astro::EventPair Pair;
    const char* Line;
    // The event's day in local time, which can differ from its UT day: in Los Angeles, 00:30 UT on
    // 6 March 2021 is 16:30 on 5 March at -8 hours.
    datetime::DayNumber FirstEventDay;
    datetime::DayNumber SecondEventDay;
};

// Hand-made instants; each line worked out by hand from the zone's offset at
// the instant's own moment and the picture's rules.
// clang-format off
const EventPairCase kCases[] = {
    {"no instant in the month", "Europe/London", "dd/mm/yyyy", "/", ":", {kNone, kNone}, "(none)", -1, -1},
    {"one instant, seconds cut not rounded", "Europe/London", "dd/mm/yyyy", "/", ":", {Ut(2021, 3, 5, 14, 23, 59), kNone}, "05/03/2021 @ 14:23 local time", Day(2021, 3, 5), -1},
    {"two instants, both in summer time", "Europe/London", "dd/mm/yyyy", "/", ":", {Ut(2023, 8, 1, 18, 31), Ut(2023, 8, 31, 1, 35)}, "01/08/2023 @ 19:31   -   31/08/2023 @ 02:35", Day(2023, 8, 1), Day(2023, 8, 31)},
    {"each instant gets the offset of its own moment", "Europe/Berlin", "dd/mm/yyyy", "/", ":", {Ut(2021, 3, 1, 12, 0), Ut(2021, 3, 30, 12, 0)}, "01/03/2021 @ 13:00   -   30/03/2021 @ 14:00", Day(2021, 3, 1), Day(2021, 3, 30)},
    {"just after 0h UT is the previous local day west of Greenwich", "America/Los_Angeles", "dd/mm/yyyy", "/", ":", {Ut(2021, 3, 6, 0, 30), kNone}, "05/03/2021 @ 16:30 local time", Day(2021, 3, 5), -1},
    {"late in the UT day is the next local day east of Greenwich", "Asia/Tokyo", "dd/mm/yyyy", "/", ":", {Ut(2021, 3, 5, 20, 0), Ut(2021, 3, 31, 23, 59)}, "06/03/2021 @ 05:00   -   01/04/2021 @ 08:59", Day(2021, 3, 6), Day(2021, 4, 1)},
    {"half-hour offset", "Asia/Kolkata", "dd/mm/yyyy", "/", ":", {Ut(2021, 3, 5, 14, 23), kNone}, "05/03/2021 @ 19:53 local time", Day(2021, 3, 5), -1},
    {"month first", "Europe/London", "mm/dd/yyyy", "/", ":", {Ut(2021, 3, 5, 14, 23), kNone}, "03/05/2021 @ 14:23 local time", Day(2021, 3, 5), -1},
    {"dot as date separator", "Europe/London", "dd/mm/yyyy", ".", ":", {Ut(2021, 3, 5, 14, 23), kNone}, "05.03.2021 @ 14:23 local time", Day(2021, 3, 5), -1},
    {"year first, hyphen, dot between hour and minute", "Europe/London", "yyyy/mm/dd", "-", ".", {Ut(2021, 3, 5, 14, 23), kNone}, "2021-03-05 @ 14.23 local time", Day(2021, 3, 5), -1},
};
// clang-format on

TEST(FormatEventPair, WritesTheLineAndTheLocalEventDays) {
    for (const EventPairCase& c : kCases) {
        SCOPED_TRACE(c.Title);
        // A new fixture per case, because zone, picture and separators all change. The picture
        // sets the field order, and the date separator takes the place of each '/'.
        const DisplayFixture fixture(c.Zone, QString::fromUtf8(c.Picture),
                                     QString::fromUtf8(c.DateSeparator),
                                     QString::fromUtf8(c.TimeSeparator));
        // Each instant takes the offset in force at its own moment. In Berlin, 12:00 UT on 1 March
        // is +1 hour, so 13:00. After the switch on 28 March, 12:00 UT on 30 March is +2 hours, so
        // 14:00.
        const FormattedEventPair result = FormatEventPair(c.Pair, fixture.Context());
        EXPECT_EQ(result.Line.toStdString(), c.Line);
        EXPECT_EQ(result.FirstEventDay, c.FirstEventDay);
        EXPECT_EQ(result.SecondEventDay, c.SecondEventDay);
    }
}

}  // namespace
}  // namespace display
