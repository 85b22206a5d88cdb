// The picture of the Moon: a 512 x 512 picture must take at most 15 ms.
#include <benchmark/benchmark.h>

#include "moon_view/render.h"

namespace {

// 1992 April 12, 0h TD (Meeus, examples 48.a and 53.a): a gibbous Moon, with
// the disc lit over two thirds of its area.
moon_view::ViewGeometry GibbousMoon() {
    moon_view::ViewGeometry geometry;
    geometry.ObserverLongitude = -1.206;
    geometry.ObserverLatitude = 4.194;
    geometry.SunColongitude = 22.10;
    geometry.SunLatitude = 1.46;
    geometry.AxisAngle = 15.08;
    return geometry;
}

void RenderPicture(benchmark::State& state, const moon_view::RenderOptions& options) {
    const int side = static_cast<int>(state.range(0));
    const moon_view::MoonMap& map = moon_view::MoonMap::Albedo();  // loaded once, outside
    const moon_view::ViewFrame frame(GibbousMoon(), QSize(side, side));
    for (auto _ : state) {
        QImage picture = moon_view::RenderMoon(map, frame, options);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void MoonPicture(benchmark::State& state) {
    RenderPicture(state, {});
}
BENCHMARK(MoonPicture)->Arg(81)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// With the terminator line and a 10° grid drawn over it.
void MoonPictureWithLines(benchmark::State& state) {
    moon_view::RenderOptions options;
    options.TerminatorLine = true;
    options.GridStep = 10.0;
    RenderPicture(state, options);
}
BENCHMARK(MoonPictureWithLines)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
