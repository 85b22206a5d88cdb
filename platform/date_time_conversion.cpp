#include "platform/date_time_conversion.h"

#include <cmath>
#include <cstdint>

#include "datetime/date_time_value.h"

namespace platform {

namespace {

// Julian Day number of 30 December 1899, the zero of TDateTime.
constexpr qint64 kDateTimeEpochJulianDay = 2415019;
constexpr std::int64_t kMillisecondsPerDay = 86400000;
// Beyond this many days from 1899 no calendar date is meaningful, and the
// whole days would no longer fit the integer conversions below.
constexpr double kMaxDays = 1.0e9;

// The whole day (floor) and the milliseconds of the time of day, rounded to
// the nearest millisecond; a time that rounds up to midnight belongs to the
// next day. False for a NaN, an infinity or a value out of every date range.
bool SplitDateTime(datetime::TDateTime value, qint64& wholeDays, int& milliseconds) {
    if (!std::isfinite(value)) {
        return false;
    }
    double days = std::floor(value);
    if (std::fabs(days) > kMaxDays) {
        return false;
    }
    std::int64_t ms = std::llrint(static_cast<long double>(value - days) * kMillisecondsPerDay);
    if (ms >= kMillisecondsPerDay) {
        ms -= kMillisecondsPerDay;
        days += 1.0;
    }
    wholeDays = static_cast<qint64>(days);
    milliseconds = static_cast<int>(ms);
    return true;
}

}  // namespace

QDate DateOf(datetime::TDateTime value) {
    qint64 days = 0;
    int ms = 0;
    if (!SplitDateTime(value, days, ms)) {
        return QDate();
    }
    return QDate::fromJulianDay(days + kDateTimeEpochJulianDay);
}

QTime TimeOf(datetime::TDateTime value) {
    qint64 days = 0;
    int ms = 0;
    if (!SplitDateTime(value, days, ms)) {
        return QTime();
    }
    return QTime::fromMSecsSinceStartOfDay(ms);
}

datetime::TDateTime ToDateTime(const QDate& date) {
    if (!date.isValid()) {
        return std::nan("");
    }
    return static_cast<double>(date.toJulianDay() - kDateTimeEpochJulianDay);
}

datetime::TDateTime ToDateTime(const QTime& time) {
    if (!time.isValid()) {
        return 0.0;
    }
    return static_cast<double>(time.msecsSinceStartOfDay()) / kMillisecondsPerDay;
}

datetime::TDateTime ToDateTime(const QDate& date, const QTime& time) {
    // Whole days plus the fraction: the floor of the sum is the date also
    // before 1899, where the whole days are negative.
    return ToDateTime(date) + ToDateTime(time);
}

}  // namespace platform
