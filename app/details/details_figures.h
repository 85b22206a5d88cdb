// Every figure of the Details window for one instant of the main window's
// cycle, from the precise engine: the Moon at the instant (geocentric and at
// the observer's place), the first moonrise, transit and moonset of the
// instant's local calendar date, and the next four principal phases. Numbers
// only; ShowDetails turns them into the window's texts and selvar-report
// prints them.
#pragma once

#include <QDate>
#include <array>
#include <optional>

#include "app/display/cycle_instant.h"
#include "app/display/display_context.h"
#include "ephemeris/observing_details.h"
#include "ephemeris/phases.h"

namespace details {

struct DetailsFigures {
    // The instant: the cycle's Universal Time and its Julian Day (UT).
    datetime::TDateTime Universal = 0.0;
    double JulianDay = 0.0;

    // The stored place. Known when both coordinates are finite and the
    // latitude lies within -90..90 (the settings take any number); the
    // figures of the place are left out otherwise.
    ephemeris::Place Place;
    bool PlaceKnown = false;

    // The one-instant figures. Without a known place, those of the place are
    // the ones of 0 N, 0 E and must not be shown.
    ephemeris::ObservingDetails Sky;

    // The local calendar date of the instant and the first of each event on
    // it, Julian Days of UT; none on a date without one, or without a place.
    QDate LocalDate;
    std::optional<double> Moonrise;
    std::optional<double> Transit;
    std::optional<double> Moonset;

    // The next New Moon, First Quarter, Full Moon and Last Quarter after the
    // instant, in time order.
    std::array<ephemeris::PhaseEvent, 4> NextPhases{};
};

// True when the place can be computed for (see DetailsFigures::PlaceKnown).
bool IsKnownPlace(double longitude, double latitude);

// The figures of a cycle's instant at the stored place, in the context's zone.
DetailsFigures DetailsFiguresAt(const display::CycleInstant& instant,
                                const display::DisplayContext& context);

}  // namespace details
