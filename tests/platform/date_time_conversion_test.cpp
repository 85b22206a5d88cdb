// TDateTime <-> QDate/QTime: exact both ways, the floor convention before
// 1899, millisecond rounding, and values that are no date at all.
#include "platform/date_time_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "datetime/date_time_value.h"

namespace {

using platform::DateOf;
using platform::TimeOf;
using platform::ToDateTime;

// A date and a time of day together with their expected TDateTime value, which is whole days from
// 30 December 1899 plus the fraction of a day.
struct KnownValue {
    QDate date;
    QTime time;
    double value;
};

TEST(DateTimeConversionTest, KnownDatesAndTimes) {
    const KnownValue cases[] = {
        {QDate(1899, 12, 30), QTime(0, 0), 0.0},
        {QDate(1899, 12, 31), QTime(0, 0), 1.0},
        {QDate(1899, 12, 30), QTime(18, 0), 0.75},
        {QDate(1899, 12, 30), QTime(6, 0), 0.25},
        {QDate(2021, 3, 5), QTime(0, 0), 44260.0},
        // Before 1899 the whole days count down and the fraction still counts
        // up: 29 December 1899 at 06:00 is -1 + 0.25.
        {QDate(1899, 12, 29), QTime(6, 0), -0.75},
        {QDate(2021, 3, 5), QTime(12, 0), 44260.5},
        {QDate(1600, 1, 1), QTime(0, 0), -109571.0},
        {QDate(3999, 12, 31), QTime(0, 0), 767010.0},
    };
    for (const KnownValue& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // Exact equality holds because every value here is an integer or a binary fraction (0.25,
        // 0.5, 0.75).
        EXPECT_EQ(ToDateTime(c.date, c.time), c.value);
        EXPECT_EQ(DateOf(c.value), c.date);
        EXPECT_EQ(TimeOf(c.value), c.time);
    }
}

TEST(DateTimeConversionTest, RoundTripIsExactToTheMillisecondFrom1600To3999) {
    // The 1 ms and 999 ms times probe the rounding at both ends of a second, near midnight and
    // near noon.
    const QTime times[] = {QTime(0, 0), QTime(0, 0, 0, 1), QTime(11, 59, 59, 999), QTime(12, 0),
                           QTime(23, 59, 59, 999)};
    // From 1600-01-01 (-109571) to 3999-12-31 (767010) there are 876581 days, so steps of 977 days
    // visit about 900 dates.
    for (QDate date(1600, 1, 1); date <= QDate(3999, 12, 31); date = date.addDays(977)) {
        for (const QTime& time : times) {
            const double value = ToDateTime(date, time);
            ASSERT_EQ(DateOf(value), date) << value;
            ASSERT_EQ(TimeOf(value), time) << value;
        }
    }
}

TEST(DateTimeConversionTest, AgreesWithTheDateModuleDecoding) {
    // The odd step gives fractions of a day that are not whole milliseconds, so both converters
    // have to round the same way.
    for (double value = -109571.0; value < 767011.0; value += 1234.5678901) {
        const datetime::DecodedDateTime decoded = datetime::DecodeDateTime(value);
        const QDate date = DateOf(value);
        const QTime time = TimeOf(value);
        ASSERT_EQ(date.year(), decoded.Year) << value;
        ASSERT_EQ(date.month(), decoded.Month) << value;
        ASSERT_EQ(date.day(), decoded.DayOfMonth) << value;
        // Both sides are compared as milliseconds since midnight, e.g. 12:00:00.000 gives
        // 43200000.
        ASSERT_EQ(time.msecsSinceStartOfDay(),
                  ((decoded.Hour * 60 + decoded.Minute) * 60 + decoded.Second) * 1000 +
                      decoded.Millisecond)
            << value;
    }
}

TEST(DateTimeConversionTest, ATimeThatRoundsToMidnightBelongsToTheNextDay) {
    // 1e-10 days is about 9 µs. The value lies late on 5 March, but its time rounds to 00:00, so
    // the date must move on to 6 March with it.
    const double justBefore = ToDateTime(QDate(2021, 3, 6)) - 1e-10;
    EXPECT_EQ(DateOf(justBefore), QDate(2021, 3, 6));
    EXPECT_EQ(TimeOf(justBefore), QTime(0, 0));

    // ToDateTime gives -1 for 29 December 1899, so this value is -1.0000000001. Under the floor
    // convention that is late on 28 December, and it rounds up to 29 December at 00:00.
    const double beforeEpoch = ToDateTime(QDate(1899, 12, 29)) - 1e-10;
    EXPECT_EQ(DateOf(beforeEpoch), QDate(1899, 12, 29));
    EXPECT_EQ(TimeOf(beforeEpoch), QTime(0, 0));
}

TEST(DateTimeConversionTest, ValuesThatAreNoDateGiveInvalidResults) {
    const double noDates[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    for (double value : noDates) {
        EXPECT_FALSE(DateOf(value).isValid()) << value;
        EXPECT_FALSE(TimeOf(value).isValid()) << value;
    }
    // An invalid date gives NaN. An invalid time adds nothing, so it gives 0.0.
    EXPECT_TRUE(std::isnan(ToDateTime(QDate())));
    EXPECT_EQ(ToDateTime(QTime()), 0.0);
}

}  // namespace
