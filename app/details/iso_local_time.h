// An instant as local ISO 8601 text with the zone's offset, for the report's
// machine-readable figures: "2027-03-14T21:07:31+01:00".
#pragma once

#include <QString>
#include <QTimeZone>

namespace details {

// The local wall clock of a Julian Day (UT) in the zone, to the second
// (rounded to the millisecond, then the milliseconds cut, as the window's
// clock texts do), and the offset in force: "+01:00", "-08:00", "+00:00"; an
// offset with seconds, as the local mean times before standard time have, is
// written "+00:53:28". A NaN or infinite day gives an empty text.
QString LocalIsoText(double jd_ut, const QTimeZone& zone);

}  // namespace details
