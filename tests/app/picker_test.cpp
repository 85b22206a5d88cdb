// The pickers' range check and their display formats.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTime>

#include "app/picker_formats.h"
#include "app/picker_range.h"

namespace {

// The accepted range is 1 January 1989 to 31 December 2050, both ends included. Each refused date
// must throw EDateRangeError, and its message must carry the exceeded limit written in the format
// given.
TEST(PickerRange, AcceptsTheTablesYearsAndNamesTheExceededLimit) {
    const QLocale british(QStringLiteral("en_GB"));
    EXPECT_NO_THROW(CheckPickerDate(QDate(1989, 1, 1), british, "dd/MM/yyyy"));
    EXPECT_NO_THROW(CheckPickerDate(QDate(2050, 12, 31), british, "dd/MM/yyyy"));

    // Each row pairs a refused date and its format with the limit text the message must contain.
    // The empty format falls back to the British locale's own, so the limit comes out as
    // 31/12/2050.
    const struct {
        QDate Date;
        const char* Format;
        const char* Limit;
    } refused[] = {
        {{1988, 12, 31}, "dd/MM/yyyy", "01/01/1989"},
        {{2051, 1, 1}, "dd/MM/yyyy", "31/12/2050"},
        {{2051, 1, 1}, "yyyy-MM-dd", "2050-12-31"},
        {{1600, 1, 1}, "M/d/yyyy", "1/1/1989"},
        {{2051, 1, 1}, "", "31/12/2050"},  // no format yet: the locale's own
    };
    for (const auto& c : refused) {
        // The trace names the expected limit, so a failure points to its row. Reaching ADD_FAILURE
        // means the call returned without throwing.
        SCOPED_TRACE(c.Limit);
        try {
            CheckPickerDate(c.Date, british, QString::fromLatin1(c.Format));
            ADD_FAILURE() << "accepted";
        } catch (const EDateRangeError& error) {
            // Only a substring is required, so the message may put any words around the limit.
            EXPECT_NE(std::string(error.what()).find(c.Limit), std::string::npos) << error.what();
        }
    }
    // A null QDate is refused as well; its message is not checked.
    EXPECT_THROW(CheckPickerDate(QDate(), british, "dd/MM/yyyy"), EDateRangeError);
}

// Each expected format is the locale's time format with its zone field dropped. The trailing
// comments give the source where it differs; zh_CN's "t HH:mm:ss", for example, loses both the "t"
// and the space after it.
TEST(PickerFormats, TimePickerShowsSecondsWithoutTheZoneField) {
    const struct {
        const char* Locale;
        const char* Format;
    } cases[] = {
        {"en_US", "h:mm:ss AP"},                                // "h:mm:ss AP t"
        {"en_GB", "HH:mm:ss"},                                  // "HH:mm:ss t"
        {"C", "HH:mm:ss"},           {"ja_JP", "H時mm分ss秒"},  // "H時mm分ss秒 t"
        {"zh_CN", "HH:mm:ss"},                                  // "t HH:mm:ss"
        {"ko_KR", "AP h시 m분 s초"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimePickerFormat(QLocale(QString::fromLatin1(c.Locale))),
                  QString::fromUtf8(c.Format))
            << c.Locale;
    }
}

TEST(PickerFormats, EveryLocalesTimeFormatRoundTripsWithSecondsAndNoZone) {
    // In 13:07:09 the hour, minute and second all differ, so a missing or swapped field changes
    // the value read back.
    const QTime time(13, 7, 9);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString format = TimePickerFormat(locale);
        SCOPED_TRACE(locale.name().toStdString() + " " + format.toStdString());
        // Read back in the C locale: Qt does not read every script's digits,
        // and the fields of the format are what matter here.
        const QString text = QLocale::c().toString(time, format);
        EXPECT_EQ(QLocale::c().toTime(text, format), time) << text.toStdString();
        // Once the zone field is stripped, no white space may remain at either end, and no empty
        // pair of parentheses or brackets may be left behind.
        EXPECT_FALSE(format.front().isSpace());
        EXPECT_FALSE(format.back().isSpace());
        EXPECT_FALSE(format.contains(QStringLiteral("()")));
        EXPECT_FALSE(format.contains(QStringLiteral("[]")));
    }
}

// Each locale keeps its order of fields and its separators, but the year is always yyyy. hu_HU,
// for example, keeps its year-first order and its trailing dot.
TEST(PickerFormats, DatePickerShowsTheShortDateWithFourDigitYears) {
    EXPECT_EQ(DatePickerFormat(QLocale(QStringLiteral("en_GB"))), "dd/MM/yyyy");
    EXPECT_EQ(DatePickerFormat(QLocale(QStringLiteral("de_DE"))), "dd.MM.yyyy");
    EXPECT_EQ(DatePickerFormat(QLocale(QStringLiteral("en_US"))), "M/d/yyyy");
    EXPECT_EQ(DatePickerFormat(QLocale(QStringLiteral("hu_HU"))), "yyyy. MM. dd.");
}

}  // namespace
