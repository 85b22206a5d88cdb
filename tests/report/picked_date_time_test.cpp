/*
 * Tests the parsers of a picked date, a picked time and a date-time line. Each table row pairs a
 * text with the value it must give; an invalid QDate or QTime in a row means the parser must
 * return no value. The combined parser is tried on one batch-style line and on a set of texts it
 * must refuse.
 */
#include "app/report/picked_date_time.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(ParsePickedDate, RealDatesOfTheCalendarOnly) {
    struct Case {
        const char* Text;
        QDate Expected;  // invalid: refused
    };
    // The rows bound the accepted years at 1600 and 3999, with the days just outside refused. They
    // require two-digit months and days, and refuse a leading space, a sign, another separator,
    // the empty text and impossible days such as a February 29 outside a leap year.
    const Case cases[] = {
        {"2021-03-05", QDate(2021, 3, 5)}, {"2020-02-29", QDate(2020, 2, 29)},
        {"1600-01-01", QDate(1600, 1, 1)}, {"3999-12-31", QDate(3999, 12, 31)},
        {"2021-02-29", QDate()},           {"2021-13-01", QDate()},
        {"2021-00-10", QDate()},           {"1599-12-31", QDate()},
        {"4000-01-01", QDate()},           {"2021-3-05", QDate()},
        {"+021-03-05", QDate()},           {" 2021-03-05", QDate()},
        {"2021/03/05", QDate()},           {"", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> date = ParsePickedDate(QString::fromLatin1(c.Text));
        // value_or(QDate()) turns a refusal into an invalid date, so a refused text matches a row
        // whose expected value is QDate().
        EXPECT_EQ(date.value_or(QDate()), c.Expected) << c.Text;
    }
}

TEST(ParsePickedTime, TwentyFourHourTimesWithOptionalSeconds) {
    struct Case {
        const char* Text;
        QTime Expected;  // invalid: refused
    };
    // Hours run from 00 to 23 and each field takes exactly two digits. 24:00, a 60 in the minutes
    // or seconds, a one-digit field and a sign are refused.
    const Case cases[] = {
        {"00:00", QTime(0, 0)}, {"14:23", QTime(14, 23)}, {"23:59:59", QTime(23, 59, 59)},
        {"24:00", QTime()},     {"12:60", QTime()},       {"12:30:60", QTime()},
        {"9:30", QTime()},      {"09:30:5", QTime()},     {"-1:30", QTime()},
        {"", QTime()},
    };
    for (const Case& c : cases) {
        const std::optional<QTime> time = ParsePickedTime(QString::fromLatin1(c.Text));
        EXPECT_EQ(time.value_or(QTime()), c.Expected) << c.Text;
    }
}

TEST(ParsePickedDateTime, ABatchLine) {
    // Leading spaces, several spaces between date and time, and a trailing carriage return are
    // taken. A T separator, trailing words, a date or time alone, an empty line and an impossible
    // day are refused.
    const auto picked = ParsePickedDateTime(u"  2021-03-05   14:23:10\r");
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->Date, QDate(2021, 3, 5));
    EXPECT_EQ(picked->Time, QTime(14, 23, 10));
    for (const char16_t* bad : {u"2021-03-05T14:23:10", u"2021-03-05 14:23:10 x", u"2021-03-05",
                                u"14:23:10", u"", u"2021-02-30 14:23:10"}) {
        EXPECT_FALSE(ParsePickedDateTime(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    }
}

}  // namespace
}  // namespace report
