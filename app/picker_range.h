// The dates the window's pickers accept, and the error raised when code tries
// to set a date outside them (a month step past the ends, or a start-up on a
// day outside the range).
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <stdexcept>

// Raised when a picker is asked to hold a date it does not accept. The
// message names the exceeded limit as a short date.
class EDateRangeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// 1 January 1989 and 31 December 2050: the years the co-longitude tables cover.
QDate FirstPickerDate();
QDate LastPickerDate();

// Throws EDateRangeError when `date` lies outside the pickers' range; the
// limit is written with `shortDateFormat` in `locale` (the locale's own
// short format when `shortDateFormat` is empty).
void CheckPickerDate(const QDate& date, const QLocale& locale, const QString& shortDateFormat);
