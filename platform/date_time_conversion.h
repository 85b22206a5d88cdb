// Exact conversions between TDateTime and Qt's date and time types.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "datetime/types.h"

namespace platform {

// Local wall-clock fields of a TDateTime as a QDateTime without a zone
// (Qt::LocalTime is not used: the zone is always explicit).
QDate DateOf(datetime::TDateTime value);
QTime TimeOf(datetime::TDateTime value);  // rounded to the millisecond

datetime::TDateTime ToDateTime(const QDate& date);   // 0h of the date
datetime::TDateTime ToDateTime(const QTime& time);   // fraction of a day
datetime::TDateTime ToDateTime(const QDate& date, const QTime& time);

}  // namespace platform
