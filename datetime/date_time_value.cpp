#include "datetime/date_time_value.h"

#include <cmath>

namespace datetime {

namespace {
constexpr long double kMillisecondsPerDay = 86400000.0L;
constexpr std::int64_t kWholeDayMs = 86400000;
}  // namespace

DecodedDateTime DecodeDateTime(TDateTime value) {
    DecodedDateTime result;
    if (!std::isfinite(value)) {
        return result;
    }
    double wholeDays = std::floor(value);
    // Out of every representable calendar range: no date, and no integer
    // conversion of a value too large for it.
    if (std::fabs(wholeDays) > 1.0e9) {
        return result;
    }
    std::int64_t ms =
        std::llrint(static_cast<long double>(value - wholeDays) * kMillisecondsPerDay);
    if (ms >= kWholeDayMs) {
        ms -= kWholeDayMs;
        wholeDays += 1.0;
    }
    result.DaysSinceEpoch = static_cast<std::int64_t>(wholeDays);
    const std::int64_t day = result.DaysSinceEpoch + kDateTimeEpochDay;
    if (day >= 0 && day <= kLastDay) {
        result.Day = static_cast<DayNumber>(day);
        const CalendarDate date = DayNumberToDMY(result.Day);
        result.Year = date.Year;
        result.Month = date.Month;
        result.DayOfMonth = date.Day;
    }
    result.Hour = static_cast<int>(ms / 3600000);
    result.Minute = static_cast<int>(ms / 60000 % 60);
    result.Second = static_cast<int>(ms / 1000 % 60);
    result.Millisecond = static_cast<int>(ms % 1000);
    return result;
}

DayNumber DateTimeToDayNumber(TDateTime value) {
    return DecodeDateTime(value).Day;
}

DaySeconds DateTimeToDaySeconds(TDateTime value) {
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
    return DayNumberToDateTime(stamp.Day) + DaySecondsToDateTime(stamp.Secs);
}

}  // namespace datetime
