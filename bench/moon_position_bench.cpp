// The Moon's position at one instant, as the window's position lines and
// each of the three samples of moonrise and moonset ask for it.
#include <benchmark/benchmark.h>

#include "astro/moon_position.h"
#include "astro/moon_position_in_double.h"

namespace {

void MoonPositionAtOneInstant(benchmark::State& state) {
    astro::SkyPosition position;
    astro::DayStamp stamp{155000, 0};
    for (auto _ : state) {
        astro::MoonPosition(stamp, position);
        benchmark::DoNotOptimize(position);
        // A new day and second each time, so that no result can be reused.
        stamp.Day = 146097 + (stamp.Day - 146097 + 37) % 36525;
        stamp.Secs = (stamp.Secs + 7919) % 86400;
    }
}
BENCHMARK(MoonPositionAtOneInstant);

// The same figures as the window takes them: the double path, and the long
// double one where the double path's bound cannot settle the printed texts.
void MoonPositionForTextsAtOneInstant(benchmark::State& state) {
    astro::SkyPosition position;
    astro::DayStamp stamp{155000, 0};
    for (auto _ : state) {
        astro::MoonPositionForTexts(stamp, position);
        benchmark::DoNotOptimize(position);
        stamp.Day = 146097 + (stamp.Day - 146097 + 37) % 36525;
        stamp.Secs = (stamp.Secs + 7919) % 86400;
    }
}
BENCHMARK(MoonPositionForTextsAtOneInstant);

}  // namespace
