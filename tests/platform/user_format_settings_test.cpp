// Locale formats: the separators found in Qt's short formats, the decimal
// separator, and the date picture chosen from the short date format.
#include "platform/user_format_settings.h"

#include <gtest/gtest.h>

namespace {

using platform::ChooseDatePicture;
using platform::DateSeparatorOf;
using platform::ReadUserFormatSettings;
using platform::TimeSeparatorOf;

struct LocaleCase {
    const char* locale;
    const char* dateSeparator;
    const char* timeSeparator;
    const char* decimalSeparator;
    const char* picture;
};

TEST(UserFormatSettingsTest, FromNamedLocales) {
    const LocaleCase cases[] = {
        {"en_US", "/", ":", ".", "mm/dd/yyyy"},       // M/d/yy
        {"en_GB", "/", ":", ".", "dd/mm/yyyy"},       // dd/MM/yyyy
        {"de_DE", ".", ":", ",", "dd/mm/yyyy"},       // dd.MM.yy
        {"ja_JP", "/", ":", ".", "yyyy/mm/dd"},       // yyyy/MM/dd
        {"sv_SE", "-", ":", ",", "yyyy/mm/dd"},       // yyyy-MM-dd
        {"ar_EG", "/", ":", "\u066B", "dd/mm/yyyy"},  // d RLM / M RLM / yyyy
        {"C", "/", ":", ".", "dd/mm/yyyy"},           // d MMM yyyy: no separator
        {"fa_IR", "/", ":", "\u066B", "yyyy/mm/dd"},
        {"ko_KR", ".", ":", ".", "yyyy/mm/dd"},  // yy. M. d.
        {"fr_CA", "-", ":", ",", "yyyy/mm/dd"},  // time HH 'h' mm
        {"fi_FI", ".", ".", ",", "dd/mm/yyyy"},  // time H.mm
        {"bg_BG", ".", ":", ",", "dd/mm/yyyy"},  // d.MM.yy 'г'.
        {"nl_NL", "-", ":", ",", "dd/mm/yyyy"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        const platform::UserFormatSettings settings = ReadUserFormatSettings(locale);
        EXPECT_EQ(settings.ShortDateFormat, locale.dateFormat(QLocale::ShortFormat));
        EXPECT_EQ(settings.DateSeparator, QString::fromUtf8(c.dateSeparator));
        EXPECT_EQ(settings.TimeSeparator, QString::fromUtf8(c.timeSeparator));
        EXPECT_EQ(settings.DecimalSeparator, QString::fromUtf8(c.decimalSeparator));
        EXPECT_EQ(ChooseDatePicture(settings.ShortDateFormat), QString::fromLatin1(c.picture));
        EXPECT_EQ(settings.Locale, locale);
    }
}

struct SeparatorCase {
    const char16_t* format;
    const char* separator;
};

TEST(UserFormatSettingsTest, DateSeparatorIsTheFirstPunctuationBetweenTwoFields) {
    const SeparatorCase cases[] = {
        {u"dd/MM/yyyy", "/"},
        {u"d\u200F/M\u200F/yyyy", "/"},  // right-to-left marks before the slashes
        {u"d\u061C-M\u061C-yyyy", "-"},  // Arabic letter marks
        {u"\u200Ed.M.yyyy", "."},        // a mark before the first field
        {u"yy. M. d.", "."},
        {u"d MMM yyyy", "/"},                // blanks only
        {u"d\u00A0MMM\u00A0yyyy", "/"},      // no-break blanks only
        {u"yyyy\u5E74M\u6708d\u65E5", "/"},  // letters between the fields
        {u"'le' d-MM-y", "-"},               // quoted text before the fields
        {u"d 'de' MMMM, y", ","},            // a quoted word between fields
        {u"dd.MM.yy 'г'.", "."},
        {u"yyyy", "/"},  // a single field
        {u"", "/"},
    };
    for (const SeparatorCase& c : cases) {
        const QString format = QString::fromUtf16(c.format);
        EXPECT_EQ(DateSeparatorOf(format), QString::fromUtf8(c.separator)) << format.toStdString();
    }
}

TEST(UserFormatSettingsTest, TimeSeparatorIsTheFirstPunctuationBetweenTwoFields) {
    const SeparatorCase cases[] = {
        {u"HH:mm", ":"},     {u"h:mm AP", ":"},   {u"AP h:mm", ":"}, {u"H.mm", "."},
        {u"HH 'h' mm", ":"}, {u"H:mm 'ч'.", ":"}, {u"HH mm", ":"},   {u"", ":"},
    };
    for (const SeparatorCase& c : cases) {
        const QString format = QString::fromUtf16(c.format);
        EXPECT_EQ(TimeSeparatorOf(format), QString::fromUtf8(c.separator)) << format.toStdString();
    }
}

struct PictureCase {
    const char16_t* format;
    const char* picture;
};

TEST(UserFormatSettingsTest, DatePictureFollowsTheFirstDayMonthOrYearLetter) {
    const PictureCase cases[] = {
        // The first character decides, in either case.
        {u"M/d/yyyy", "mm/dd/yyyy"},
        {u"m/d/yyyy", "mm/dd/yyyy"},
        {u"d.M.yyyy", "dd/mm/yyyy"},
        {u"D.M.yyyy", "dd/mm/yyyy"},
        {u"yyyy-MM-dd", "yyyy/mm/dd"},
        {u"Y-MM-dd", "yyyy/mm/dd"},
        {u"y/M/d", "yyyy/mm/dd"},
        {u"dddd, d MMMM yyyy", "dd/mm/yyyy"},
        // Otherwise the first real field after quoted text or other letters.
        {u"'Date:' M/d/yy", "mm/dd/yyyy"},
        {u"'day' d.M.y", "dd/mm/yyyy"},
        {u"G y/M/d", "yyyy/mm/dd"},
        {u"\u200Fd/M/yyyy", "dd/mm/yyyy"},
        {u"EEE MMM d y", "mm/dd/yyyy"},
        // Nothing to go by.
        {u"", "dd/mm/yyyy"},
        {u"'dmy' ---", "dd/mm/yyyy"},
    };
    for (const PictureCase& c : cases) {
        const QString format = QString::fromUtf16(c.format);
        EXPECT_EQ(ChooseDatePicture(format), QString::fromLatin1(c.picture))
            << format.toStdString();
    }
}

}  // namespace
