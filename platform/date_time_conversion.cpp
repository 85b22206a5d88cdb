/*
 * Each conversion goes through whole days since the TDateTime epoch and milliseconds of the day:
 * datetime::SplitDateTime splits a value into both, and the days are shifted by the epoch's Julian
 * Day to meet Qt's day count.
 */
#include "platform/date_time_conversion.h"

#include <cmath>
#include <optional>

#include "datetime/date_time_value.h"

namespace platform {

QDate DateOf(datetime::TDateTime value) {
    const std::optional<datetime::DateTimeParts> parts = datetime::SplitDateTime(value);
    if (!parts) {
        return QDate();
    }
    return QDate::fromJulianDay(parts->DaysSinceEpoch + datetime::kDateTimeEpochJulianDay);
}

QTime TimeOf(datetime::TDateTime value) {
    const std::optional<datetime::DateTimeParts> parts = datetime::SplitDateTime(value);
    if (!parts) {
        return QTime();
    }
    return QTime::fromMSecsSinceStartOfDay(parts->Milliseconds);
}

datetime::TDateTime ToDateTime(const QDate& date) {
    if (!date.isValid()) {
        return std::nan("");
    }
    // A date one day after the epoch gives 1.0.
    return static_cast<double>(date.toJulianDay() - datetime::kDateTimeEpochJulianDay);
}

datetime::TDateTime ToDateTime(const QTime& time) {
    if (!time.isValid()) {
        return 0.0;
    }
    // Noon, 43,200,000 milliseconds since midnight, gives 0.5.
    return static_cast<double>(time.msecsSinceStartOfDay()) /
           static_cast<double>(datetime::kMillisecondsPerDay);
}

// An invalid date makes the sum NaN; an invalid time adds nothing.
datetime::TDateTime ToDateTime(const QDate& date, const QTime& time) {
    // Whole days plus the fraction: the floor of the sum is the date also
    // before 1899, where the whole days are negative.
    return ToDateTime(date) + ToDateTime(time);
}

}  // namespace platform
