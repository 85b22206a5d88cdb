#include "app/picker_formats.h"

#include <QChar>

namespace {

// Widens every two-letter year field outside quoted literals to four letters.
// Typed into a two-digit year field, "95" would not give 1995, so a locale
// such as en_US ("M/d/yy") could not reach most of the picker's range from
// the keyboard; with four digits every year of the range can be typed.
QString WithFourDigitYears(const QString& format) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (quoted || c != u'y') {
            result += c;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == u'y') {
            ++run;
        }
        result += QString(run == 2 ? 4 : run, u'y');
        i += run - 1;
    }
    return result;
}

// Drops every run of the time-zone letter 't' outside quoted literals.
QString WithoutZoneField(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c == u't') {
            continue;
        }
        result += c;
    }
    return result;
}

bool IsEdgeFiller(QChar c) {
    return c.isSpace() || c == u',';
}

}  // namespace

QString DatePickerFormat(const QLocale& locale) {
    return WithFourDigitYears(locale.dateFormat(QLocale::ShortFormat));
}

QString TimePickerFormat(const QLocale& locale) {
    QString format = WithoutZoneField(locale.timeFormat(QLocale::LongFormat));
    // A zone written in brackets leaves the empty brackets behind.
    format.remove(QStringLiteral("()"));
    format.remove(QStringLiteral("[]"));
    while (!format.isEmpty() && IsEdgeFiller(format.front())) {
        format.remove(0, 1);
    }
    while (!format.isEmpty() && IsEdgeFiller(format.back())) {
        format.chop(1);
    }
    return format.isEmpty() ? QStringLiteral("HH:mm:ss") : format;
}
