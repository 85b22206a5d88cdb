// What the picture of the Moon depends on at an instant: where the observer
// and the Sun stand over the Moon, how the Moon's axis is tilted on the sky,
// and how the observer's instrument turns the view. All angles in degrees.
#pragma once

namespace moon_view {

// How the picture is turned.
enum class Orientation {
    NorthUp,  // celestial north up, east to the left: the naked eye and binoculars
    SouthUp,  // turned by 180°: an astronomical telescope
    Mirror,   // north up, east to the right: a star diagonal's mirror image
    ZenithUp  // the observer's zenith up: turned by the parallactic angle
};

struct ViewGeometry {
    // The sub-observer point (the libration): selenographic longitude, east
    // positive, and latitude. Topocentric when the observer's place is known.
    double ObserverLongitude = 0.0;
    double ObserverLatitude = 0.0;

    // The sub-solar point: the Sun's selenographic colongitude and latitude.
    // The sub-solar longitude is 90° - colongitude (east positive), so the
    // default 90° puts the Sun behind the observer: a full Moon.
    double SunColongitude = 90.0;
    double SunLatitude = 0.0;

    // Position angle of the Moon's axis (P): the direction of the Moon's north
    // pole on the sky, from celestial north through east.
    double AxisAngle = 0.0;

    Orientation View = Orientation::NorthUp;

    // The parallactic angle at the observer's place (q): the position angle of
    // the zenith, from celestial north through east. Used by ZenithUp only.
    double ParallacticAngle = 0.0;
};

// Throws std::invalid_argument, naming the field, for an angle that is not a
// finite number or a latitude outside -90..90.
void CheckViewGeometry(const ViewGeometry& geometry);

}  // namespace moon_view
