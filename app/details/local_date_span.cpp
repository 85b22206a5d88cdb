/*
 * Finds the UT Julian Days at which a local date begins and at which the next date begins, using
 * Qt's start of day in the zone for both ends.
 */
#include "app/details/local_date_span.h"

#include <QDateTime>
#include <limits>

#include "app/details/julian_day.h"

namespace details {

UniversalSpan LocalDateSpan(const QDate& date, const QTimeZone& zone) {
    const QDateTime begin = date.startOfDay(zone);
    const QDateTime end = date.addDays(1).startOfDay(zone);
    if (!begin.isValid() || !end.isValid()) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none};
    }
    return {JulianDayOfEpochMs(begin.toMSecsSinceEpoch()),
            JulianDayOfEpochMs(end.toMSecsSinceEpoch())};
}

}  // namespace details
