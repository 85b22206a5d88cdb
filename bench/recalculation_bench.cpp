// One recalculation of the main window, as the window runs it: the picked
// local date and time through the zone, and every display routine into the
// window's texts, with the window's own engine state kept between cycles.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QTimeZone>

#include "app/display/caching_moon_ephemeris.h"
#include "app/display/locale_formats.h"
#include "app/display/recalculation.h"
#include "datetime/calendar.h"
#include "datetime/date_time_value.h"

namespace {

// What the window holds between cycles: the zone, the formats, the
// preferences and the texts.
struct WindowState {
    WindowState() : Zone(QTimeZone("Europe/Berlin")) {
        display::SetUpLocaleFormats(QLocale(QStringLiteral("en_GB")), Formats, DatePicture, Texts);
    }
    display::DisplayContext Context() const { return {Zone, Formats, DatePicture, Preferences}; }

    platform::LocalTimeZone Zone;
    platform::UserFormatSettings Formats;
    QString DatePicture;
    platform::DisplayPreferences Preferences{true, 13.4, 52.5};
    display::WindowTexts Texts;
    display::CachingMoonEphemeris Ephemeris;
};

// Another month, day and time at every cycle, 1989-2050.
void RecalculationAtAFreshInstant(benchmark::State& state) {
    WindowState window;
    const display::DisplayContext context = window.Context();
    const datetime::TDateTime first =
        datetime::DayNumberToDateTime(datetime::DMYToDayNumber(1, 1, 1989));
    int step = 0;
    for (auto _ : state) {
        // 37 days and 7919 s on, wrapping within 62 years.
        const datetime::TDateTime date = first + (step * 37) % 22645;
        const datetime::TDateTime time = ((step * 7919) % 86400) / 86400.0;
        benchmark::DoNotOptimize(
            display::RecalculateTexts(date, time, context, window.Texts, window.Ephemeris));
        ++step;
    }
}
BENCHMARK(RecalculationAtAFreshInstant)->Unit(benchmark::kMicrosecond);

// Only the time changes, within one UT day (a winter day in Berlin, 01:00
// to 23:59 local time).
void RecalculationWithinTheSameDay(benchmark::State& state) {
    WindowState window;
    const display::DisplayContext context = window.Context();
    const datetime::TDateTime date =
        datetime::DayNumberToDateTime(datetime::DMYToDayNumber(15, 1, 2024));
    int step = 0;
    for (auto _ : state) {
        const datetime::TDateTime time = (3600 + (step * 61) % 82740) / 86400.0;
        benchmark::DoNotOptimize(
            display::RecalculateTexts(date, time, context, window.Texts, window.Ephemeris));
        ++step;
    }
}
BENCHMARK(RecalculationWithinTheSameDay)->Unit(benchmark::kMicrosecond);

}  // namespace
