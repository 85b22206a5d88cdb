// What the window keeps between cycles changes no text: a window that keeps
// the engine's answers and the zone's intervals shows, after every cycle,
// what a window that asks everything afresh shows.
#include "app/display/caching_moon_ephemeris.h"

#include <gtest/gtest.h>

#include "app/display/recalculation.h"
#include "app/display/window_lines.h"
#include "datetime/calendar.h"
#include "display_fixture.h"

namespace display {
namespace {

struct Place {
    double Longitude;
    double Latitude;
};

// Moonrise and moonset fail or hang on the horizon most often near the poles.
constexpr Place kPlaces[] = {{13.4, 52.5}, {15.6, 78.2}, {-116.6611, 33.3936}, {166.7, -77.8}};

TEST(CachingMoonEphemeris, TheWindowShowsWhatAnUncachedCycleShows) {
    for (const char* zone : {"Europe/Berlin", "Australia/Lord_Howe"}) {
        SCOPED_TRACE(zone);
        DisplayFixture cachedWindow(zone);
        const CachingMoonEphemeris kept;
        WindowTexts cachedTexts;
        WindowTexts freshTexts;
        int step = 0;
        // Every 389th month from January 1600 (389 and 12 have no common
        // divisor, so every calendar month comes up), and in each month two
        // times of one day, another day, and the last minute of the month.
        for (int monthIndex = 0; monthIndex < 2400 * 12; monthIndex += 389) {
            const int year = 1600 + monthIndex / 12;
            const int month = 1 + monthIndex % 12;
            const int length = datetime::DaysInMonth(month, year);
            const int middle = 1 + (monthIndex * 7) % length;
            const struct {
                int Day;
                int Minute;
            } picks[] = {{middle, 9 * 60 + 17},
                         {middle, 21 * 60 + 3},
                         {1 + (middle + 11) % length, 4 * 60 + 41},
                         {length, 23 * 60 + 59}};
            for (const auto& pick : picks) {
                SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << pick.Day
                                                << " minute " << pick.Minute);
                // The place changes now and then, as the settings dialog changes it.
                const Place place = kPlaces[(step++ / 7) % std::size(kPlaces)];
                cachedWindow.Preferences.Longitude = place.Longitude;
                cachedWindow.Preferences.Latitude = place.Latitude;
                DisplayFixture freshWindow(zone);
                freshWindow.Preferences = cachedWindow.Preferences;

                const datetime::TDateTime date =
                    datetime::DayNumberToDateTime(datetime::DMYToDayNumber(pick.Day, month, year));
                const datetime::TDateTime time = pick.Minute / 1440.0;
                const auto cachedError =
                    RecalculateTexts(date, time, cachedWindow.Context(), cachedTexts, kept);
                const auto freshError =
                    RecalculateTexts(date, time, freshWindow.Context(), freshTexts);
                ASSERT_EQ(cachedError, freshError);
                for (const WindowLine& line : kWindowLines) {
                    ASSERT_EQ(cachedTexts.*line.Text, freshTexts.*line.Text) << line.Name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace display
