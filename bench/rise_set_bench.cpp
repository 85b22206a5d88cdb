// Moonrise and moonset of one day at the default place (three Moon
// positions and the refinement of both events): the exact positions, and
// the double path's with the exact ones as the fallback.
#include <benchmark/benchmark.h>

#include "astro/rise_set.h"

namespace {

void MoonriseMoonsetOfOneDay(benchmark::State& state) {
    astro::DayNumber day = 146097;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::MoonriseMoonset(day, -116.6611, 33.3936));
        day = 1 + (day + 1) % 876580;
    }
}
BENCHMARK(MoonriseMoonsetOfOneDay);

void MoonriseMoonsetForTextsOfOneDay(benchmark::State& state) {
    astro::DayNumber day = 146097;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::MoonriseMoonsetForTexts(day, -116.6611, 33.3936));
        day = 1 + (day + 1) % 876580;
    }
}
BENCHMARK(MoonriseMoonsetForTextsOfOneDay);

}  // namespace
