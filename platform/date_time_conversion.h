// Exact conversions between TDateTime and Qt's date and time types.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "datetime/types.h"

namespace platform {

// The wall-clock fields of a TDateTime; no zone is implied. The time of day
// is rounded to the nearest millisecond first (a value that rounds up to
// midnight belongs to the next day), and the date is the whole day below the
// value (floor), before 1899 as after it. A NaN or infinite value gives an
// invalid QDate and QTime.
QDate DateOf(datetime::TDateTime value);
QTime TimeOf(datetime::TDateTime value);  // rounded to the millisecond

// 0h of the date; an invalid QDate gives NaN, which every date routine
// treats as "no date".
datetime::TDateTime ToDateTime(const QDate& date);
// The time of day as a fraction of a day; an invalid QTime gives 0.0.
datetime::TDateTime ToDateTime(const QTime& time);
datetime::TDateTime ToDateTime(const QDate& date, const QTime& time);

}  // namespace platform
