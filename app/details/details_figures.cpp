/*
 * Computes every figure for one cycle instant. The instant's Julian Day drives the one-instant sky
 * figures and the next phases. The context's stored place and zone add the observer's local date
 * and the first moonrise, transit and moonset on it. When the place is unknown, Place stays at its
 * default, Sky is still computed for it, and the three events are left empty.
 */
#include "app/details/details_figures.h"

#include <cmath>

#include "app/details/julian_day.h"
#include "app/details/local_date_span.h"
#include "ephemeris/rise_transit_set.h"
#include "platform/date_time_conversion.h"

namespace details {

namespace {

std::optional<double> FirstTime(const ephemeris::MoonEvents& events,
                                ephemeris::MoonEventKind kind) {
    // Null when the events hold none of this kind, which leaves that event empty in the figures.
    const ephemeris::MoonEvent* first = ephemeris::FirstOf(events, kind);
    if (first == nullptr) {
        return std::nullopt;
    }
    return first->jd_ut;
}

}  // namespace

bool IsKnownPlace(double longitude, double latitude) {
    // Only the latitude is range-checked; any finite longitude is accepted.
    return std::isfinite(longitude) && std::isfinite(latitude) && latitude >= -90.0 &&
           latitude <= 90.0;
}

DetailsFigures DetailsFiguresAt(const display::CycleInstant& instant,
                                const display::DisplayContext& context) {
    DetailsFigures figures;
    figures.Universal = instant.Universal;
    figures.JulianDay = JulianDayOf(instant.Universal);
    figures.PlaceKnown = IsKnownPlace(context.Preferences.Longitude, context.Preferences.Latitude);
    if (figures.PlaceKnown) {
        // The third member 0.0 sits with the longitude and latitude in the place's aggregate.
        figures.Place = {context.Preferences.Longitude, context.Preferences.Latitude, 0.0};
    }
    // Computed even without a known place, at the default Place, so callers must check PlaceKnown
    // before showing the place's figures.
    figures.Sky = ephemeris::ObservingDetailsAt(figures.JulianDay, figures.Place);

    // The picked local date is the instant's local date, also in the hour
    // that a change of the clocks repeats.
    figures.LocalDate = platform::DateOf(instant.Local);
    if (figures.PlaceKnown) {
        // The local date's start and end in the context's zone, as Julian Days, bound the search.
        // The events thus belong to the local calendar date, not the UT date, and a date with a
        // clock change gets a span that is not 24 hours.
        const UniversalSpan date = LocalDateSpan(figures.LocalDate, context.Zone.Zone());
        const ephemeris::MoonEvents events =
            ephemeris::MoonEventsBetween(date.BeginJd, date.EndJd, figures.Place);
        figures.Moonrise = FirstTime(events, ephemeris::MoonEventKind::Rise);
        figures.Transit = FirstTime(events, ephemeris::MoonEventKind::Transit);
        figures.Moonset = FirstTime(events, ephemeris::MoonEventKind::Set);
    }
    // Depends on the instant alone, so it is filled with or without a place.
    figures.NextPhases = ephemeris::NextPhases(figures.JulianDay);
    return figures;
}

}  // namespace details
