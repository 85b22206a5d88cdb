#include "app/picker_formats.h"

#include <QChar>

QString DatePickerFormat(const QLocale& locale) {
    return locale.dateFormat(QLocale::ShortFormat);
}

namespace {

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
