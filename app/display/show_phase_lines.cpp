#include "app/display/show_phase_lines.h"

#include <limits>

#include "app/display/format_event_pair.h"
#include "app/display/moon_phase_name.h"
#include "astro/time_base.h"

namespace display {

namespace {

struct PhaseRow {
    QString WindowTexts::*Line;
    const char* OverrideName;  // the trailing blanks are part of the names
};

// In the order of MonthPhaseEvents; a later row overrides an earlier one.
const std::array<PhaseRow, 4> kPhaseRows{{
    {&WindowTexts::lblNewMoon, "New Moon "},
    {&WindowTexts::lblFirstQtr, "First Quarter"},
    {&WindowTexts::lblFullMoon, "Full Moon "},
    {&WindowTexts::lblLastQtr, "Last Quarter "},
}};

}  // namespace

void WritePhaseLines(double phaseFraction, const MonthPhaseEvents& events,
                     datetime::DayNumber pickedLocalDay, const DisplayContext& context,
                     WindowTexts& texts) {
    QString phaseName = MoonPhaseName(phaseFraction);
    for (std::size_t i = 0; i < kPhaseRows.size(); ++i) {
        const FormattedEventPair line = FormatEventPair(events[i], context);
        texts.*kPhaseRows[i].Line = line.Line;
        // An absent event day is -1: a picked day of -1 (a date the calendar
        // does not cover) must not match it.
        if (pickedLocalDay != datetime::kNoDay &&
            (pickedLocalDay == line.FirstEventDay || pickedLocalDay == line.SecondEventDay)) {
            phaseName = QString::fromLatin1(kPhaseRows[i].OverrideName);
        }
    }
    texts.lblMoonPhase = phaseName;
}

void ShowPhaseLines(const CycleInstant& instant, const DisplayContext& context, WindowTexts& texts,
                    const MoonEphemeris& ephemeris) {
    const datetime::DayStamp universal = instant.UniversalStamp;
    // The engine gives 0 ("Waning Crescent") for an instant it does not
    // cover; no fraction at all names the phase "Unknown Moon" instead.
    const double fraction = astro::IsValidDayStamp(universal)
                                ? ephemeris.PhaseFraction(universal)
                                : std::numeric_limits<double>::quiet_NaN();
    WritePhaseLines(fraction, ephemeris.PhaseEventsInMonth(universal.Day), instant.PickedLocalDay,
                    context, texts);
}

}  // namespace display
