/*
 * Sets the pickers' date range from the co-longitude tables' first and last years. CheckPickerDate
 * reports an invalid date first, then either bound, throwing EDateRangeError that names the
 * exceeded limit.
 */
#include "app/picker_range.h"

#include "co_longitude/tables.h"

QDate FirstPickerDate() {
    return QDate(co_longitude::kFirstYear, 1, 1);
}

QDate LastPickerDate() {
    return QDate(co_longitude::kLastYear, 12, 31);
}

namespace {

QString ShortDateText(const QDate& date, const QLocale& locale, const QString& shortDateFormat) {
    // An empty format falls back to the locale's own short format.
    return shortDateFormat.isEmpty() ? locale.toString(date, QLocale::ShortFormat)
                                     : locale.toString(date, shortDateFormat);
}

}  // namespace

void CheckPickerDate(const QDate& date, const QLocale& locale, const QString& shortDateFormat) {
    if (!date.isValid()) {
        throw EDateRangeError("Invalid date");
    }
    if (date < FirstPickerDate()) {
        throw EDateRangeError(QStringLiteral("Date out of range: the earliest date is %1")
                                  .arg(ShortDateText(FirstPickerDate(), locale, shortDateFormat))
                                  .toStdString());
    }
    if (date > LastPickerDate()) {
        throw EDateRangeError(QStringLiteral("Date out of range: the latest date is %1")
                                  .arg(ShortDateText(LastPickerDate(), locale, shortDateFormat))
                                  .toStdString());
    }
}
