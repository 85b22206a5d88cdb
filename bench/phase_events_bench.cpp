// One month's four phase-event lists (New Moon, First Quarter, Full Moon,
// Last Quarter), as every recalculation of the window asks for them.
#include <benchmark/benchmark.h>

#include "astro/phase_times.h"

namespace {

void FourEventListsOfAMonth(benchmark::State& state) {
    astro::DayNumber day = 146097;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::NewMoonTimes(day));
        benchmark::DoNotOptimize(astro::FirstQuarterTimes(day));
        benchmark::DoNotOptimize(astro::FullMoonTimes(day));
        benchmark::DoNotOptimize(astro::LastQuarterTimes(day));
        // About a month on, wrapping within the valid days.
        day = (day + 31) % 876582;
    }
}
BENCHMARK(FourEventListsOfAMonth);

}  // namespace
