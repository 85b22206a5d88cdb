// The value types every layer shares: days, seconds of a day, an instant.
#pragma once

#include <cstdint>

namespace datetime {

// Days in the proleptic Gregorian calendar; day 0 is 1 January 1600 and the
// last valid day, 876581, is 31 December 3999. -1 means "no date".
using DayNumber = std::int32_t;

// Whole seconds since midnight, 0 to 86399; -1 means "no time".
using DaySeconds = std::int32_t;

// Days since 30 December 1899, the fraction being the time of day. Local and
// Universal Time values of the window code are held this way.
using TDateTime = double;

inline constexpr DayNumber kNoDay = -1;
inline constexpr DaySeconds kNoTime = -1;
inline constexpr DayNumber kLastDay = 876581;  // 31 December 3999
inline constexpr DaySeconds kSecondsPerDay = 86400;

// One instant of Universal Time. Valid when both fields are in range.
struct DayStamp {
    DayNumber Day = kNoDay;
    DaySeconds Secs = kNoTime;

    friend bool operator==(const DayStamp&, const DayStamp&) = default;
};

}  // namespace datetime
