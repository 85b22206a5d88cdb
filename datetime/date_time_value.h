// TDateTime values (days since 30 December 1899) and their split into a day
// number and the seconds of the day.
#pragma once

#include <cstdint>
#include <optional>

#include "datetime/calendar.h"
#include "datetime/types.h"

namespace datetime {

// Day number of 30 December 1899, the zero of TDateTime.
inline constexpr DayNumber kDateTimeEpochDay = 109571;
// The same day as a Julian Day number.
inline constexpr std::int64_t kDateTimeEpochJulianDay = 2415019;

inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

// A TDateTime split into the whole day below it (floor, so that day +
// fraction reads the same before and after 1899) and the milliseconds of its
// time of day, rounded to the nearest millisecond; a time that rounds up to
// midnight belongs to 0h of the next day.
struct DateTimeParts {
    std::int64_t DaysSinceEpoch = 0;  // whole days since 30 December 1899
    std::int32_t Milliseconds = 0;    // 0..86399999
};

// The one rule every conversion of a TDateTime into fields follows. Empty
// for a NaN, an infinity, or a value more than a billion days from 1899,
// where no calendar date is meaningful and the day count would not fit the
// integer conversion.
std::optional<DateTimeParts> SplitDateTime(TDateTime value);

// The calendar fields of a TDateTime. The time of day is first rounded to the
// nearest millisecond; a value that rounds up to midnight belongs to 0h of the
// next day. The date is the whole day below the value (floor), so that
// day + fraction reads the same for dates before and after 1899.
struct DecodedDateTime {
    DayNumber Day = kNoDay;  // -1 when the date lies outside 1600..3999
    int Year = 0;
    int Month = 0;
    int DayOfMonth = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    // Whole days since 30 December 1899 after the rounding, for any date.
    std::int64_t DaysSinceEpoch = 0;
};

// Decodes a TDateTime; a NaN or infinite value gives Day = -1 and zero fields.
DecodedDateTime DecodeDateTime(TDateTime value);

// The day number of the value's calendar date; -1 outside 1600..3999.
DayNumber DateTimeToDayNumber(TDateTime value);

// Hours * 3600 + minutes * 60 + seconds of the time of day; the milliseconds
// are dropped, not rounded. -1 for a NaN or infinite value.
DaySeconds DateTimeToDaySeconds(TDateTime value);

// 0h of day n as a TDateTime; -1 gives 0.0.
TDateTime DayNumberToDateTime(DayNumber n);

// The seconds of a day as a fraction of a day; -1 gives 0.0.
TDateTime DaySecondsToDateTime(DaySeconds s);

// Day n at s seconds: the two conversions above added.
TDateTime DayStampToDateTime(DayStamp stamp);

}  // namespace datetime
