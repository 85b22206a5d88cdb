// What the Details window adds to a recalculation of the main window while it
// is open: every figure of the instant with rise, transit and set of the local
// date and the next phases, and its texts. The picture is measured apart
// (moon_view_bench).
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QTimeZone>

#include "app/details/details_figures.h"
#include "app/details/show_details.h"
#include "platform/date_time_conversion.h"
#include "platform/user_format_settings.h"

namespace {

void DetailsOfOneInstant(benchmark::State& state) {
    const platform::LocalTimeZone zone{QTimeZone("Europe/Berlin")};
    const platform::UserFormatSettings formats =
        platform::ReadUserFormatSettings(QLocale(QStringLiteral("en_GB")));
    const QString picture = QStringLiteral("dd/mm/yyyy");
    const platform::DisplayPreferences prefs{true, 13.4, 52.5};
    const display::DisplayContext context{zone, formats, picture, prefs};
    display::CycleInstant instant;
    instant.Local = platform::ToDateTime(QDate(2027, 3, 14), QTime(21, 7, 31));
    instant.Universal = zone.LocalToUniversal(instant.Local);
    details::DetailsTexts texts;
    for (auto _ : state) {
        const details::DetailsFigures figures = details::DetailsFiguresAt(instant, context);
        details::ShowDetails(figures, context, texts);
        benchmark::DoNotOptimize(texts.lblColongitude.constData());
        // The next instant, a second later, as a spin of the time picker gives.
        instant.Universal += 1.0 / 86400.0;
    }
}
BENCHMARK(DetailsOfOneInstant)->Unit(benchmark::kMicrosecond);

}  // namespace
