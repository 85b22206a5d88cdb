// How the Details window and selvar-report draw the Moon of an instant: the
// picture's geometry from the precise figures, and the orientations by name.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "app/details/details_figures.h"
#include "ephemeris/observing_details.h"
#include "moon_view/view_geometry.h"

namespace details {

struct OrientationChoice {
    moon_view::Orientation View;
    const char* Name;     // on the command line: "north-up", ...
    const char* Caption;  // in the window
};

// clang-format off
inline constexpr auto kOrientations = std::to_array<OrientationChoice>({
    {moon_view::Orientation::NorthUp,  "north-up",  "North up (eye, binoculars)"},
    {moon_view::Orientation::SouthUp,  "south-up",  "South up (telescope)"},
    {moon_view::Orientation::Mirror,   "mirror",    "Mirrored (star diagonal)"},
    {moon_view::Orientation::ZenithUp, "zenith-up", "Zenith up (as in the sky here)"},
});
// clang-format on

// The orientation of a command-line name, if it is one.
std::optional<moon_view::Orientation> OrientationNamed(const QString& name);

// The Moon as seen from a place at sea level: the topocentric libration and
// axis angle, the Sun's colongitude and latitude on the Moon, and the
// parallactic angle for the zenith-up orientation.
moon_view::ViewGeometry GeometrySeenFromPlace(const ephemeris::ObservingDetails& sky,
                                              moon_view::Orientation orientation);

// The picture's geometry: the Sun's colongitude and latitude on the Moon, and
// the Moon as seen from the place (topocentric libration, axis and
// parallactic angle) when the place is known, else from the Earth's centre
// (then zenith up is north up).
moon_view::ViewGeometry PictureGeometry(const DetailsFigures& figures,
                                        moon_view::Orientation orientation);

}  // namespace details
