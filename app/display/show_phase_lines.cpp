#include "app/display/show_phase_lines.h"

#include <array>

#include "app/display/format_event_pair.h"
#include "app/display/moon_phase_name.h"
#include "astro/moon_position.h"
#include "astro/phase_times.h"

namespace {

struct PhaseRow {
    astro::EventPair (*EventsInMonth)(datetime::DayNumber);
    QString WindowTexts::*Line;
    const char* OverrideName;  // the trailing blanks are part of the names
};

// In the order the phases are handled; a later row overrides an earlier one.
const std::array<PhaseRow, 4> kPhaseRows{{
    {astro::NewMoonTimes, &WindowTexts::lblNewMoon, "New Moon "},
    {astro::FirstQuarterTimes, &WindowTexts::lblFirstQtr, "First Quarter"},
    {astro::FullMoonTimes, &WindowTexts::lblFullMoon, "Full Moon "},
    {astro::LastQuarterTimes, &WindowTexts::lblLastQtr, "Last Quarter "},
}};

}  // namespace

void ShowPhaseLines(datetime::DayStamp universal, datetime::DayNumber pickedLocalDay,
                    const DisplayContext& context, WindowTexts& texts) {
    QString phaseName = MoonPhaseName(astro::MoonPhaseFraction(universal));
    for (const PhaseRow& row : kPhaseRows) {
        const FormattedEventPair events =
            FormatEventPair(row.EventsInMonth(universal.Day), context);
        texts.*row.Line = events.Line;
        // An absent event day is -1 and so is the picked day of a date the
        // calendar does not cover: neither may count as a match.
        if (pickedLocalDay != datetime::kNoDay &&
            (pickedLocalDay == events.FirstEventDay || pickedLocalDay == events.SecondEventDay)) {
            phaseName = QString::fromLatin1(row.OverrideName);
        }
    }
    texts.lblMoonPhase = phaseName;
}
