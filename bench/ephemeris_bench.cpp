// The precise engine: every figure of one instant, rise/transit/set of one
// local date, the planner's cheap evaluation, the phases, and what the
// Details window asks for at once.
#include <benchmark/benchmark.h>

#include "ephemeris/ephemeris.h"

namespace {

const ephemeris::Place kPlace{-116.6611, 33.3936, 0.0};

void ObservingDetailsOfOneInstant(benchmark::State& state) {
    double jd = ephemeris::JulianDay(2024, 6, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::ObservingDetailsAt(jd, kPlace));
        jd += 0.0137;
    }
}
BENCHMARK(ObservingDetailsOfOneInstant)->Unit(benchmark::kMicrosecond);

void RiseTransitSetOfOneLocalDate(benchmark::State& state) {
    double begin = ephemeris::JulianDay(2024, 6, 6, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::MoonEventsBetween(begin, begin + 1.0, kPlace));
        begin += 1.0;
    }
}
BENCHMARK(RiseTransitSetOfOneLocalDate)->Unit(benchmark::kMicrosecond);

void PlannerSampleOfOneInstant(benchmark::State& state) {
    const ephemeris::PlannerPlace place(kPlace);
    double jd = ephemeris::JulianDay(2024, 6, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::PlannerSampleAt(jd, place));
        jd += 0.0137;
    }
}
BENCHMARK(PlannerSampleOfOneInstant)->Unit(benchmark::kMicrosecond);

void NextFourPhases(benchmark::State& state) {
    double jd = ephemeris::JulianDay(2024, 6, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::NextPhases(jd));
        jd += 1.37;
    }
}
BENCHMARK(NextFourPhases)->Unit(benchmark::kMicrosecond);

void PreviousNewMoon(benchmark::State& state) {
    double jd = ephemeris::JulianDay(2024, 6, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::PreviousNewMoonUt(jd));
        jd += 1.37;
    }
}
BENCHMARK(PreviousNewMoon)->Unit(benchmark::kMicrosecond);

// What the Details window asks for one instant: every figure, the age among
// them, and the next four phases.
void DetailsWithNextPhasesOfOneInstant(benchmark::State& state) {
    double jd = ephemeris::JulianDay(2024, 6, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris::ObservingDetailsAt(jd, kPlace));
        benchmark::DoNotOptimize(ephemeris::NextPhases(jd));
        jd += 1.37;
    }
}
BENCHMARK(DetailsWithNextPhasesOfOneInstant)->Unit(benchmark::kMicrosecond);

}  // namespace
