// The terminator planner: one feature at one place over ten years, and
// tonight's list over the whole feature list.
#include <benchmark/benchmark.h>

#include "ephemeris/time_scales.h"
#include "planner/lunar_features_text.h"
#include "planner/terminator_search.h"
#include "planner/tonight.h"

namespace {

struct Place {
    double Longitude;
    double Latitude;
};

// Copernicus at sunrise (Sun 0-6 degrees over it), the Moon at least 15
// degrees up in a nautical-twilight sky, 2025-2034, from Berlin (0), from
// Tromso (1, 69.7 N) and Shackleton at the south pole from Cape Town (2),
// where the band holds the turn of the point's day.
void TerminatorWindowsOverTenYears(benchmark::State& state) {
    planner::TerminatorSearch search;
    switch (state.range(0)) {
        case 0:
            search.Target = planner::LightingTarget{-20.0786, 9.6209};
            search.LongitudeDeg = 13.4;
            search.LatitudeDeg = 52.5;
            break;
        case 1:
            search.Target = planner::LightingTarget{-20.0786, 9.6209};
            search.LongitudeDeg = 18.96;
            search.LatitudeDeg = 69.65;
            break;
        default:
            search.Target = planner::LightingTarget{129.7834, -89.6673};
            search.LongitudeDeg = 18.42;
            search.LatitudeDeg = -33.92;
            break;
    }
    search.FromJd = ephemeris::JulianDay(2025, 1, 1);
    search.ToJd = ephemeris::JulianDay(2035, 1, 1);
    std::size_t windows = 0;
    for (auto _ : state) {
        windows = planner::FindTerminatorWindows(search).Windows.size();
        benchmark::DoNotOptimize(windows);
    }
    state.counters["windows"] = static_cast<double>(windows);
}
BENCHMARK(TerminatorWindowsOverTenYears)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Every feature of the list (no smallest diameter) over the night of
// 2025-01-09 at Berlin, observing windows included.
void TonightOverTheWholeList(benchmark::State& state) {
    const auto features = planner::LunarFeatureCatalogue().Features();
    planner::TonightSearch search;
    search.LongitudeDeg = 13.4;
    search.LatitudeDeg = 52.5;
    search.MinDiameterKm = 0.0;
    search.FromJd = ephemeris::JulianDay(2025, 1, 9, 11);
    search.ToJd = search.FromJd + 1.0;
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = planner::FindTonight(features, search).Features.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["features"] = static_cast<double>(listed);
}
BENCHMARK(TonightOverTheWholeList)->Unit(benchmark::kMillisecond);

}  // namespace
