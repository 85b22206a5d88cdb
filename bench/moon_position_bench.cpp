// The Moon's position at one instant, as the window's position lines and
// each of the three samples of moonrise and moonset ask for it.
#include <benchmark/benchmark.h>

#include "astro/moon_position.h"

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

}  // namespace
