#include "app/display/recalculation.h"

#include "app/display/display_routine.h"
#include "app/display/show_phase_lines.h"
#include "app/display/show_position_lines.h"
#include "app/display/show_rise_set_lines.h"
#include "app/display/show_terminators.h"
#include "app/display/show_time_lines.h"

namespace display {

namespace {

// Every display routine, in the order of a cycle.
constexpr DisplayRoutine kDisplayRoutines[] = {
    ShowZoneName,   ShowUniversalTime, ShowTerminators,
    ShowPhaseLines, ShowRiseSetLines,  ShowPositionLines,
};

}  // namespace

std::optional<QString> RecalculateTexts(datetime::TDateTime pickedDate,
                                        datetime::TDateTime pickedTime,
                                        const DisplayContext& context, WindowTexts& texts,
                                        const MoonEphemeris& ephemeris) {
    CycleInstant instant;
    return RecalculateTexts(pickedDate, pickedTime, context, texts, instant, ephemeris);
}

std::optional<QString> RecalculateTexts(datetime::TDateTime pickedDate,
                                        datetime::TDateTime pickedTime,
                                        const DisplayContext& context, WindowTexts& texts,
                                        CycleInstant& instant, const MoonEphemeris& ephemeris) {
    try {
        instant = MakeCycleInstant(pickedDate, pickedTime, context.Zone);
    } catch (const platform::ELocalTimeInvalid& error) {
        // The cycle has no Universal Time of its own: it stops here and every
        // line, lblLocalTime included, keeps what it showed.
        return QStringLiteral("ELocalTimeInvalid: ") + QString::fromStdString(error.what());
    }
    for (const DisplayRoutine show : kDisplayRoutines) {
        show(instant, context, texts, ephemeris);
    }
    return std::nullopt;
}

}  // namespace display
