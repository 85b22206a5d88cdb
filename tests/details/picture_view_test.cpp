// The picture's geometry from the figures, and the orientations by name.
#include "app/details/picture_view.h"

#include <gtest/gtest.h>

#include "ephemeris/observing_details.h"
#include "ephemeris/time_scales.h"

namespace details {
namespace {

// Names must match exactly: a different case, a partial name or a space in place of the hyphen
// gives no orientation.
TEST(PictureView, OrientationsByTheirCommandLineNames) {
    EXPECT_EQ(OrientationNamed("north-up"), moon_view::Orientation::NorthUp);
    EXPECT_EQ(OrientationNamed("south-up"), moon_view::Orientation::SouthUp);
    EXPECT_EQ(OrientationNamed("mirror"), moon_view::Orientation::Mirror);
    EXPECT_EQ(OrientationNamed("zenith-up"), moon_view::Orientation::ZenithUp);
    for (const char* bad : {"", "North-Up", "north", "zenith up"}) {
        EXPECT_FALSE(OrientationNamed(bad).has_value()) << bad;
    }
}

// With a known place, PictureGeometry takes the topocentric librations, axis angle and parallactic
// angle from the sky figures. Without one it takes the geocentric librations and axis angle, with
// a parallactic angle of 0. The orientation passes through unchanged either way.
TEST(PictureView, SeenFromThePlaceWhenItIsKnownElseFromTheEarthsCentre) {
    DetailsFigures figures;
    figures.Place = {13.4, 52.5, 0.0};
    figures.PlaceKnown = true;
    figures.Sky =
        ephemeris::ObservingDetailsAt(ephemeris::JulianDay(2027, 3, 14, 20, 7), figures.Place);
    const ephemeris::ObservingDetails& sky = figures.Sky;

    const moon_view::ViewGeometry here = PictureGeometry(figures, moon_view::Orientation::ZenithUp);
    EXPECT_EQ(here.View, moon_view::Orientation::ZenithUp);
    EXPECT_EQ(here.SunColongitude, sky.colongitude_deg);
    EXPECT_EQ(here.SunLatitude, sky.subsolar_latitude_deg);
    EXPECT_EQ(here.ObserverLongitude, sky.topocentric_libration_longitude_deg);
    EXPECT_EQ(here.ObserverLatitude, sky.topocentric_libration_latitude_deg);
    EXPECT_EQ(here.AxisAngle, sky.topocentric_axis_position_angle_deg);
    EXPECT_EQ(here.ParallacticAngle, sky.parallactic_angle_deg);
    // The parallax turns the Moon by a measurable amount.
    EXPECT_GT(std::abs(here.ObserverLatitude - sky.libration_latitude_deg), 0.1);

    // The same sky figures are reused with only the flag cleared, so every difference comes from
    // PlaceKnown alone.
    figures.PlaceKnown = false;
    const moon_view::ViewGeometry centre = PictureGeometry(figures, moon_view::Orientation::Mirror);
    EXPECT_EQ(centre.ObserverLongitude, sky.libration_longitude_deg);
    EXPECT_EQ(centre.ObserverLatitude, sky.libration_latitude_deg);
    EXPECT_EQ(centre.AxisAngle, sky.axis_position_angle_deg);
    EXPECT_EQ(centre.ParallacticAngle, 0.0);
}

}  // namespace
}  // namespace details
