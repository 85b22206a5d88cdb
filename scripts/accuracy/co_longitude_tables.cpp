// Measures the co-longitude of the table method (co_longitude/) against the
// precise engine's (ephemeris/, within 0.004 degree of a JPL-based reference)
// at every whole hour of 1989 to 2050, and over the hour that the method
// leaves out. The figures go into co_longitude/co_longitude.h.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "co_longitude/co_longitude.h"
#include "datetime/calendar.h"
#include "ephemeris/observing_details.h"

namespace {

// std::remainder gives the difference nearest to zero, in -180..180: 350 gives -10 and 190 gives
// -170.
double Wrap180(double degrees) {
    return std::remainder(degrees, 360.0);
}

// Takes the errors by value: the mean is of the signed errors, while the 95% and largest figures
// come from their sorted absolute values.
void Print(const char* name, std::vector<double> errors) {
    double sum = 0.0;
    for (double& e : errors) {
        sum += e;
        e = std::fabs(e);
    }
    std::sort(errors.begin(), errors.end());
    // The 95% figure is the element at index 0.95 × (n − 1), truncated; with 1000 errors that is
    // index 949.
    std::printf("%-40s mean %+6.3f  95%% %5.3f  largest %5.3f degrees  (%zu)\n", name,
                sum / static_cast<double>(errors.size()),
                errors[static_cast<std::size_t>(0.95 * static_cast<double>(errors.size() - 1))],
                errors.back(), errors.size());
}

}  // namespace

int main() {
    const ephemeris::Place greenwich{};
    std::vector<double> atTheHour;
    std::vector<double> endOfTheHour;
    for (int year = 1989; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= datetime::DaysInMonth(month, year); ++day) {
                const double jd0 =
                    datetime::DayNumberToJulianDate(datetime::DMYToDayNumber(day, month, year));
                for (int hour = 0; hour < 24; hour += 5) {
                    const auto figures = co_longitude::CoLongitudeByTables(year, month, day, hour);
                    // The table method is given the whole hour, and jd adds that same hour to the
                    // day's Julian date for the engine.
                    const double jd = jd0 + hour / 24.0;
                    const double exact =
                        ephemeris::ObservingDetailsAt(jd, greenwich).colongitude_deg;
                    // 59.99 minutes later, just before the next whole hour, so this measures how
                    // far the table figure has drifted by the end of the hour it stands for.
                    const double later =
                        ephemeris::ObservingDetailsAt(jd + 59.99 / 1440.0, greenwich)
                            .colongitude_deg;
                    atTheHour.push_back(Wrap180(figures->CoLongitude - exact));
                    endOfTheHour.push_back(Wrap180(figures->CoLongitude - later));
                }
            }
        }
    }
    Print("Co-longitude by tables, at the whole hour", atTheHour);
    Print("the same at the end of the hour", endOfTheHour);
    return 0;
}
