#include "platform/user_format_settings.h"

namespace platform {

namespace {

// A Qt date or time format is a sequence of fields (runs of the letters in
// `fieldLetters`), quoted literal text and other literal characters. The
// separator is the first character in a gap between two fields that a reader
// sees as punctuation: not a letter, not a blank, not an invisible
// directional mark (ar_EG's short date holds right-to-left marks beside its
// slashes), and not a quote of the format's own syntax.
bool IsSeparatorCandidate(QChar c) {
    return !c.isLetter() && !c.isSpace() && c.category() != QChar::Other_Format &&
           c != QLatin1Char('\'');
}

QString SeparatorOf(const QString& format, QStringView fieldLetters, const QString& fallback) {
    bool inQuote = false;
    bool seenField = false;
    QChar gapCandidate;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && fieldLetters.contains(c)) {
            // A field closes the gap: its candidate lay between two fields.
            if (seenField && !gapCandidate.isNull()) {
                return QString(gapCandidate);
            }
            seenField = true;
            gapCandidate = QChar();
            continue;
        }
        if (seenField && gapCandidate.isNull() && IsSeparatorCandidate(c)) {
            gapCandidate = c;
        }
    }
    return fallback;
}

}  // namespace

QString DateSeparatorOf(const QString& dateFormat) {
    return SeparatorOf(dateFormat, u"dMy", QStringLiteral("/"));
}

QString TimeSeparatorOf(const QString& timeFormat) {
    return SeparatorOf(timeFormat, u"hHms", QStringLiteral(":"));
}

UserFormatSettings ReadUserFormatSettings(const QLocale& locale) {
    UserFormatSettings settings;
    settings.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    settings.DateSeparator = DateSeparatorOf(settings.ShortDateFormat);
    settings.TimeSeparator = TimeSeparatorOf(locale.timeFormat(QLocale::ShortFormat));
    settings.DecimalSeparator = locale.decimalPoint();
    settings.Locale = locale;
    return settings;
}

QString ChooseDatePicture(const QString& shortDateFormat) {
    static const QString kDayFirst = QStringLiteral("dd/mm/yyyy");
    static const QString kMonthFirst = QStringLiteral("mm/dd/yyyy");
    static const QString kYearFirst = QStringLiteral("yyyy/mm/dd");

    // The first of the day, month and year letters decides; for the usual
    // formats that is the first character. Quoted literal text is skipped, so
    // a format that opens with a word, an era or a weekday is read by its
    // first real field.
    bool inQuote = false;
    for (QChar c : shortDateFormat) {
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote) {
            continue;
        }
        switch (c.toUpper().unicode()) {
            case u'D':
                return kDayFirst;
            case u'M':
                return kMonthFirst;
            case u'Y':
                return kYearFirst;
            default:
                break;
        }
    }
    return kDayFirst;
}

}  // namespace platform
