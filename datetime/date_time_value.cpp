/*
 * Splits a TDateTime into whole days and milliseconds of the day through SplitDateTime.
 * DecodeDateTime builds on that split to fill the calendar and clock fields. The day-number and
 * day-seconds readers are thin layers over DecodeDateTime. The conversions back to TDateTime shift
 * a day number by kDateTimeEpochDay and divide seconds by the length of a day.
 */
#include "datetime/date_time_value.h"

#include <cmath>

namespace datetime {

namespace {
// Beyond this many days from 1899 a value is no date of any calendar.
constexpr double kMaxWholeDays = 1.0e9;
}  // namespace

std::optional<DateTimeParts> SplitDateTime(TDateTime value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Using floor keeps the fraction in 0..1 for negative values too. For example, -1.25 gives
    // whole day -2 and fraction 0.75.
    double wholeDays = std::floor(value);
    if (std::fabs(wholeDays) > kMaxWholeDays) {
        return std::nullopt;
    }
    // The product is worked in long double, and llrint rounds it in the current rounding mode,
    // which is nearest by default.
    std::int64_t ms = std::llrint(static_cast<long double>(value - wholeDays) *
                                  static_cast<long double>(kMillisecondsPerDay));
    // A fraction within half a millisecond of 1 rounds up to a full day. For example, 0.9999999999
    // gives 86400000 ms, which is carried over to 0h of the next day.
    if (ms >= kMillisecondsPerDay) {
        ms -= kMillisecondsPerDay;
        wholeDays += 1.0;
    }
    return DateTimeParts{static_cast<std::int64_t>(wholeDays), static_cast<std::int32_t>(ms)};
}

DecodedDateTime DecodeDateTime(TDateTime value) {
    DecodedDateTime result;
    const std::optional<DateTimeParts> parts = SplitDateTime(value);
    if (!parts) {
        return result;
    }
    result.DaysSinceEpoch = parts->DaysSinceEpoch;
    const std::int32_t ms = parts->Milliseconds;
    const std::int64_t day = result.DaysSinceEpoch + kDateTimeEpochDay;
    // For days outside 1600..3999, Day stays kNoDay and the date fields stay zero, while the clock
    // fields below are still filled.
    if (day >= 0 && day <= kLastDay) {
        result.Day = static_cast<DayNumber>(day);
        const CalendarDate date = DayNumberToDMY(result.Day);
        result.Year = date.Year;
        result.Month = date.Month;
        result.DayOfMonth = date.Day;
    }
    // For example, ms = 45296789 gives 12 h, 34 min, 56 s and 789 ms.
    result.Hour = ms / 3600000;
    result.Minute = ms / 60000 % 60;
    result.Second = ms / 1000 % 60;
    result.Millisecond = ms % 1000;
    return result;
}

DayNumber DateTimeToDayNumber(TDateTime value) {
    return DecodeDateTime(value).Day;
}

DaySeconds DateTimeToDaySeconds(TDateTime value) {
    // This check is needed because a decoded NaN has zero clock fields, which would otherwise read
    // as 0 seconds instead of kNoTime.
    if (!std::isfinite(value)) {
        return kNoTime;
    }
    const DecodedDateTime d = DecodeDateTime(value);
    return d.Hour * 3600 + d.Minute * 60 + d.Second;
}

TDateTime DayNumberToDateTime(DayNumber n) {
    if (n == kNoDay) {
        return 0.0;
    }
    // Subtracted as doubles: every 32-bit n is exact there, while n - epoch in
    // 32-bit integers would overflow near the lowest n.
    return static_cast<double>(n) - static_cast<double>(kDateTimeEpochDay);
}

TDateTime DaySecondsToDateTime(DaySeconds s) {
    if (s == kNoTime) {
        return 0.0;
    }
    return static_cast<double>(s) / kSecondsPerDay;
}

TDateTime DayStampToDateTime(DayStamp stamp) {
    // An unset day or unset seconds each contribute 0.0, so the result holds only the part that is
    // set.
    return DayNumberToDateTime(stamp.Day) + DaySecondsToDateTime(stamp.Secs);
}

}  // namespace datetime
