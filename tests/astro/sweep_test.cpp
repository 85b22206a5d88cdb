// A sweep over every month from 1600 to 3999, one century per test case:
// the Moon's position at an instant of each month, the four phase-event
// lists of each month (checked against the instants of every lunation,
// sorted into months independently), and moonrise and moonset on one day of
// each month, every other month at 65 to 70 degrees north or south.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "astro/moon_position.h"
#include "astro/phase_times.h"
#include "astro/rise_set.h"
#include "datetime/calendar.h"
#include "phase_routines.h"

namespace astro {
namespace {

using astro_test::PhaseTimes;
using datetime::DayNumberToDMY;
using datetime::DaysInMonth;
using datetime::DMYToDayNumber;

constexpr DayStamp kEmpty{-1, -1};
constexpr PhaseKind kKinds[] = {pkNewMoon, pkFirstQuarter, pkFullMoon, pkLastQuarter};

bool IsDaySeconds(std::int32_t value) {
    return value >= 0 && value <= 86399;
}

bool Earlier(DayStamp a, DayStamp b) {
    return a.Day < b.Day || (a.Day == b.Day && a.Secs < b.Secs);
}

double InstantOf(const LunationInstants& l, PhaseKind kind) {
    const double fields[] = {l.NewMoon, l.FirstQuarter, l.FullMoon, l.LastQuarter};
    return fields[kind];
}

using MonthKey = std::pair<int, int>;  // year, month
using MonthInstants = std::map<MonthKey, std::array<std::vector<DayStamp>, 4>>;

// Every phase instant of the lunations that can fall in the given years,
// sorted into calendar months by UT date. The day and the seconds are read
// off the Julian Day directly: days since 0h of 1 January 1600, floored.
// Instants outside the valid days (before 1600, or after 0h on 31 December
// 3999) are left out.
MonthInstants InstantsByMonth(int firstYear, int lastYear) {
    MonthInstants result;
    const double kFrom = std::floor((firstYear - 2000) * 12.3685) - 2.0;
    const double kTo = std::ceil((lastYear + 1 - 2000) * 12.3685) + 2.0;
    for (double k = kFrom; k <= kTo; k += 1.0) {
        const LunationInstants l = LunationPhases(k);
        for (const PhaseKind kind : kKinds) {
            const double jd = InstantOf(l, kind);
            EXPECT_TRUE(std::isfinite(jd)) << "k " << k;
            const double v = jd - 2305447.5;
            if (!(v >= 0.0 && v <= datetime::kLastDay)) {
                continue;
            }
            const double day = std::floor(v);
            const DayStamp stamp{
                static_cast<DayNumber>(day),
                static_cast<DaySeconds>((static_cast<long double>(v) - day) * 86400.0L)};
            const datetime::CalendarDate date = DayNumberToDMY(stamp.Day);
            if (date.Year >= firstYear && date.Year <= lastYear) {
                result[{date.Year, date.Month}][kind].push_back(stamp);
            }
        }
    }
    for (auto& [key, kinds] : result) {
        for (auto& stamps : kinds) {
            std::sort(stamps.begin(), stamps.end(), Earlier);
        }
    }
    return result;
}

void CheckMoonPosition(DayStamp stamp) {
    SkyPosition p;
    MoonPosition(stamp, p);
    SCOPED_TRACE(testing::Message() << "MoonPosition {" << stamp.Day << ", " << stamp.Secs << "}");
    for (const double field : {p.RA, p.Dec, p.Phase, p.Diameter, p.Parallax, p.Elongation}) {
        ASSERT_TRUE(std::isfinite(field));
    }
    EXPECT_GE(p.RA, 0.0);
    EXPECT_LT(p.RA, 360.0);
    EXPECT_LE(std::abs(p.Dec), 30.0);
    EXPECT_LE(std::abs(p.Phase), 1.0);
    EXPECT_LE(std::abs(p.Elongation), 180.0);
    EXPECT_TRUE((p.Phase < 0.0) == (p.Elongation < 0.0) || p.Phase == 0.0);
    EXPECT_GT(p.Parallax, 0.85);
    EXPECT_LT(p.Parallax, 1.05);
    EXPECT_GT(p.Diameter, 0.45);
    EXPECT_LT(p.Diameter, 0.60);
}

void CheckPhasePair(const EventPair& pair, int year, int month,
                    const std::vector<DayStamp>& expected) {
    for (const DayStamp& entry : {pair.First, pair.Second}) {
        if (entry == kEmpty) {
            continue;
        }
        ASSERT_TRUE(IsValidDayStamp(entry)) << entry.Day << " " << entry.Secs;
        const datetime::CalendarDate date = DayNumberToDMY(entry.Day);
        EXPECT_EQ(date.Year, year);
        EXPECT_EQ(date.Month, month);
    }
    if (pair.First == kEmpty) {
        EXPECT_EQ(pair.Second, kEmpty);
    }
    if (pair.Second != kEmpty) {
        EXPECT_TRUE(Earlier(pair.First, pair.Second));
    }
    ASSERT_LE(expected.size(), 2u);
    EXPECT_EQ(pair.First, expected.size() > 0 ? expected[0] : kEmpty);
    EXPECT_EQ(pair.Second, expected.size() > 1 ? expected[1] : kEmpty);
}

void CheckRiseSet(DayNumber day, double longitude, double latitude) {
    const RiseSetTimes t = MoonriseMoonset(day, longitude, latitude);
    SCOPED_TRACE(testing::Message() << "MoonriseMoonset(" << day << ", " << longitude << ", "
                                    << latitude << ") = {" << t.Rise << ", " << t.Set << "}");
    if (day < 1 || day > datetime::kLastDay - 1) {
        EXPECT_EQ(t, (RiseSetTimes{kDayOutOfRange, kDayOutOfRange}));
        return;
    }
    for (const std::int32_t field : {t.Rise, t.Set}) {
        EXPECT_TRUE(IsDaySeconds(field) || field == kNeverRises || field == kCircumpolar ||
                    field == kNoEventOnDay);
    }
    // The Moon staying up all day is a verdict on the whole day.
    EXPECT_EQ(t.Rise == kCircumpolar, t.Set == kCircumpolar);
}

// Places for the rise and set of each month: every other month the place
// lies at 65 to 70 degrees, north and south in turn.
constexpr double kLongitudes[] = {-116.6611, 0.0, 151.2, -58.4, 77.6, 180.0, -180.0};
constexpr double kLatitudes[] = {33.3936, -33.9, 0.0, 51.5, -45.0, 60.0, -20.0};
constexpr double kPolarLatitudes[] = {65.0, -66.5, 68.0, -70.0, 70.0, -65.0, 67.2};

class CenturySweep : public testing::TestWithParam<int> {};

TEST_P(CenturySweep, EveryMonth) {
    const int firstYear = GetParam();
    const int lastYear = firstYear + 99;
    const MonthInstants instants = InstantsByMonth(firstYear, lastYear);
    int monthIndex = 0;
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month = 1; month <= 12; ++month, ++monthIndex) {
            SCOPED_TRACE(testing::Message() << year << "-" << month);
            const int length = DaysInMonth(month, year);
            // A different day of the month, and a different second, each time.
            const DayNumber day = DMYToDayNumber(1 + (monthIndex * 11) % length, month, year);
            const auto secs = static_cast<DaySeconds>((monthIndex * 7919) % 86400);

            CheckMoonPosition(DayStamp{day, secs});

            const auto found = instants.find({year, month});
            const MonthPhaseTimes allKinds = PhaseTimesOfAllKindsInMonth(day);
            for (const PhaseKind kind : kKinds) {
                SCOPED_TRACE(testing::Message() << "phase kind " << int{kind});
                const std::vector<DayStamp> none;
                CheckPhasePair(PhaseTimes(kind, day), year, month,
                               found == instants.end() ? none : found->second[kind]);
                EXPECT_EQ(allKinds[kind], PhaseTimes(kind, day));
            }

            const int place = (monthIndex / 2) % 7;
            if (monthIndex % 2 == 0) {
                CheckRiseSet(day, kLongitudes[place], kLatitudes[place]);
            } else {
                CheckRiseSet(day, kLongitudes[(place + 3) % 7], kPolarLatitudes[place]);
            }
        }
    }
}

std::vector<int> Centuries() {
    std::vector<int> years;
    for (int year = 1600; year <= 3900; year += 100) {
        years.push_back(year);
    }
    return years;
}

INSTANTIATE_TEST_SUITE_P(From1600To3999, CenturySweep, testing::ValuesIn(Centuries()));

// The first and last months of the range, where instants fall outside the
// valid days and the rise and set have no neighbouring day.
TEST(SweepEnds, FirstAndLastDays) {
    CheckRiseSet(0, -116.6611, 33.3936);
    CheckRiseSet(876581, -116.6611, 33.3936);
    CheckRiseSet(1, -116.6611, 68.0);
    CheckRiseSet(876580, -116.6611, -68.0);
    CheckMoonPosition(DayStamp{0, 0});
    CheckMoonPosition(DayStamp{876581, 86399});
}

}  // namespace
}  // namespace astro
