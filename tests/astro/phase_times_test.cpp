// Instants of the principal phases in a calendar month.
#include "astro/phase_times.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "datetime/calendar.h"
#include "phase_routines.h"

namespace astro {
namespace {

using astro_test::PhaseTimes;
using datetime::DMYToDayNumber;

constexpr DayStamp kEmpty{-1, -1};

TEST(LunationPhases, NewMoonOfFebruary1977) {
    EXPECT_NEAR(LunationPhases(-283).NewMoon, 2443192.6512, 0.00005);
}

TEST(LunationPhases, LastQuarterOfJanuary2044SubtractsW) {
    // The book's worked example gives JDE 2467636.49186 with every periodic
    // term; the terms left out here add up to a few ten-thousandths of a day.
    // Adding W instead of subtracting it would be 0.006 day off.
    EXPECT_NEAR(LunationPhases(544).LastQuarter, 2467636.49186, 0.0004);
}

TEST(LunationPhases, FourPhasesOfOneLunationFollowEachOther) {
    for (const double k : {-4950.0, -283.0, 0.0, 544.0, 24700.0}) {
        const LunationInstants l = LunationPhases(k);
        EXPECT_LT(l.NewMoon, l.FirstQuarter) << k;
        EXPECT_LT(l.FirstQuarter, l.FullMoon) << k;
        EXPECT_LT(l.FullMoon, l.LastQuarter) << k;
        EXPECT_LT(l.LastQuarter, LunationPhases(k + 1).NewMoon) << k;
    }
}

TEST(YearLunations, StartsAtTheLunationOfTheYearsFirstNewMoon) {
    struct Case {
        int year;
        double k0;
    };
    for (const Case c : {Case{2000, 0}, Case{2001, 11}, Case{1989, -137}, Case{2020, 246}}) {
        const YearLunationTable table = YearLunations(DMYToDayNumber(17, 5, c.year));
        EXPECT_EQ(table[0].NewMoon, LunationPhases(c.k0).NewMoon) << c.year;
        EXPECT_EQ(table[13].LastQuarter, LunationPhases(c.k0 + 13).LastQuarter) << c.year;
    }
}

struct Expected {
    int day;
    int month;
    int year;
    int hour;
    int minute;
};

struct MonthCase {
    const char* name;
    PhaseKind kind;
    int month;
    int year;
    std::vector<Expected> instants;  // zero, one or two
};

// Every day of the month gives the same pair; the times are the published
// ones to the minute.
TEST(PhaseTimesInMonth, KnownMonths) {
    const std::vector<MonthCase> cases = {
        {"New Moon Feb 1977", pkNewMoon, 2, 1977, {{18, 2, 1977, 3, 37}}},
        {"Full Moons Jan 2018", pkFullMoon, 1, 2018, {{2, 1, 2018, 2, 25}, {31, 1, 2018, 13, 27}}},
        {"no Full Moon Feb 2018", pkFullMoon, 2, 2018, {}},
        {"Full Moons Mar 2018", pkFullMoon, 3, 2018, {{2, 3, 2018, 0, 52}, {31, 3, 2018, 12, 38}}},
        {"New Moon Jan 2000", pkNewMoon, 1, 2000, {{6, 1, 2000, 18, 14}}},
        {"First Quarter Jan 2000", pkFirstQuarter, 1, 2000, {{14, 1, 2000, 13, 35}}},
        {"Full Moon Jan 2000", pkFullMoon, 1, 2000, {{21, 1, 2000, 4, 41}}},
        {"Last Quarter Jan 2000", pkLastQuarter, 1, 2000, {{28, 1, 2000, 7, 57}}},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int length = datetime::DaysInMonth(c.month, c.year);
        const EventPair pair = PhaseTimes(c.kind, DMYToDayNumber(1, c.month, c.year));
        EXPECT_EQ(PhaseTimes(c.kind, DMYToDayNumber(length, c.month, c.year)), pair);
        const DayStamp entries[] = {pair.First, pair.Second};
        for (std::size_t i = 0; i < 2; ++i) {
            if (i >= c.instants.size()) {
                EXPECT_EQ(entries[i], kEmpty) << "entry " << i;
                continue;
            }
            const Expected& e = c.instants[i];
            EXPECT_EQ(entries[i].Day, DMYToDayNumber(e.day, e.month, e.year)) << "entry " << i;
            const int expectedSecs = e.hour * 3600 + e.minute * 60;
            EXPECT_LT(std::abs(entries[i].Secs - expectedSecs), 60) << "entry " << i;
        }
    }
}

TEST(PhaseTimesInMonth, NewMoonOfFebruary1977ToTheSecond) {
    const EventPair expected{{137745, 13064}, kEmpty};
    for (int day = 1; day <= 28; ++day) {
        EXPECT_EQ(NewMoonTimes(DMYToDayNumber(day, 2, 1977)), expected) << day;
    }
}

TEST(PhaseTimesInMonth, FirstAndLastDayOfAMonthGiveTheSamePairs) {
    for (const int year : {1600, 1900, 2000, 2018, 2024, 3999}) {
        for (int month = 1; month <= 12; ++month) {
            const DayNumber first = DMYToDayNumber(1, month, year);
            const DayNumber last = DMYToDayNumber(datetime::DaysInMonth(month, year), month, year);
            for (const PhaseKind kind : {pkNewMoon, pkFirstQuarter, pkFullMoon, pkLastQuarter}) {
                EXPECT_EQ(PhaseTimes(kind, first), PhaseTimes(kind, last))
                    << year << "-" << month << " kind " << int{kind};
            }
        }
    }
}

TEST(PhaseTimesInMonth, DayOutsideTheRangeGivesTheEmptyPair) {
    const EventPair empty{kEmpty, kEmpty};
    for (const DayNumber day : {-1, 876582, INT_MIN, INT_MAX}) {
        for (const PhaseKind kind : {pkNewMoon, pkFirstQuarter, pkFullMoon, pkLastQuarter}) {
            EXPECT_EQ(PhaseTimes(kind, day), empty) << day << " kind " << int{kind};
            EXPECT_EQ(PhaseTimesOfAllKindsInMonth(day)[kind], empty) << day;
        }
    }
}

// An instant a second before or after 0h UT lands on the right day: the
// Julian Day's fraction counts from noon. These are the instants of the
// whole range that lie closest to midnight.
TEST(PhaseTimesInMonth, InstantsNextToMidnight) {
    struct Case {
        double k;
        PhaseKind kind;
        DayStamp expected;
    };
    const Case cases[] = {
        // JD 2383910.49999049: 0.82 s before 0h of 29 Oct 1814.
        {-2291, pkFullMoon, {78462, 86399}},
        // JD 2703888.50000301: 0.26 s after 0h of 23 Nov 2690.
        {8545, pkNewMoon, {398441, 0}},
        // JD 2926933.49998434: 1.35 s before 0h of 28 Jul 3301.
        {16098, pkNewMoon, {621485, 86398}},
        // JD 2972425.50001643: 1.42 s after 0h of 15 Feb 3426.
        {17638, pkFullMoon, {666978, 1}},
    };
    for (const Case& c : cases) {
        const LunationInstants l = LunationPhases(c.k);
        const double jd = c.kind == pkNewMoon ? l.NewMoon : l.FullMoon;
        const EventPair pair = PhaseTimes(c.kind, c.expected.Day);
        const bool found = pair.First == c.expected || pair.Second == c.expected;
        EXPECT_TRUE(found) << "k " << c.k << " JD " << jd << " gave {" << pair.First.Day << ", "
                           << pair.First.Secs << "} {" << pair.Second.Day << ", "
                           << pair.Second.Secs << "}";
    }
}

}  // namespace
}  // namespace astro
