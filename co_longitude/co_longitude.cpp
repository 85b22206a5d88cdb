#include "co_longitude/co_longitude.h"

#include <cmath>
#include <cstddef>

#include "co_longitude/tables.h"
#include "datetime/calendar.h"

namespace co_longitude {

namespace {

bool IsInTables(int year, int month, int day, int hour) {
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= datetime::DaysInMonth(month, year) && hour >= 0 && hour <= 23;
}

std::size_t MonthRowIndex(int year, int month) {
    int row = month;
    if (datetime::LeapYear(year) && month == 1) {
        row = kLeapJanuaryRow;
    } else if (datetime::LeapYear(year) && month == 2) {
        row = kLeapFebruaryRow;
    }
    return static_cast<std::size_t>(row - 1);
}

// The anomaly's integer part rounded to ten degrees (ones digit 5..9 rounds
// up), as a row of 36 with 360 degrees wrapping to row 0.
int CorrectionRowOf(double anomaly) {
    // Within the tables the sum lies between 26.5 and 388.6: truncation is the
    // floor and the integer conversion is safe.
    const int n = static_cast<int>(std::trunc(anomaly));
    const int tens = n / 10;
    const int row = n % 10 >= 5 ? tens + 1 : tens;
    return row % 36;
}

}  // namespace

std::optional<CoLongitudeFigures> CoLongitudeByTables(int year, int month, int day, int hour) {
    if (!IsInTables(year, month, day, hour)) {
        return std::nullopt;
    }
    const TableRow& yearRow = YearTable[static_cast<std::size_t>(year - kFirstYear)];
    const TableRow& monthRow = MonthTable[MonthRowIndex(year, month)];
    const TableRow& dayRow = DayTable[static_cast<std::size_t>(day - 1)];
    const TableRow& hourRow = HourTable[static_cast<std::size_t>(hour)];

    // One double addition at a time, in this order: the rounding of each
    // partial sum decides the correction row when the anomaly sum lands just
    // below a multiple of five degrees (8 January 1989 04:00 sums to
    // 364.99999999999994, row 0).
    CoLongitudeFigures f{};
    f.Mean = yearRow.Mean;
    f.Anomaly = yearRow.Anomaly;
    f.Mean += monthRow.Mean;
    f.Anomaly += monthRow.Anomaly;
    f.Mean += dayRow.Mean;
    f.Anomaly += dayRow.Anomaly;
    f.Mean += hourRow.Mean;
    f.Anomaly += hourRow.Anomaly;

    f.CorrectionRow = CorrectionRowOf(f.Anomaly);
    f.Correction = CorrectionTable[static_cast<std::size_t>(f.CorrectionRow)];

    double c = f.Mean + f.Correction;
    while (c > 360.0) {  // 360 itself stays
        c -= 360.0;
    }
    f.CoLongitude = c;

    f.SunriseTerminator = 360.0 - c;
    if (f.SunriseTerminator > 180.0) {
        f.SunriseTerminator -= 360.0;
    }
    f.SunsetTerminator = 180.0 - c;
    if (f.SunsetTerminator > 180.0) {
        f.SunsetTerminator -= 360.0;
    }
    return f;
}

}  // namespace co_longitude
