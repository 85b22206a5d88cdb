// Test configurations and named features for the picture tests.
#pragma once

#include <array>

#include "moon_view/view_geometry.h"

namespace moon_view_test {

struct Feature {
    const char* Name;
    double Longitude;  // degrees, east positive
    double Latitude;
};

// From the IAU gazetteer (as in data/lunar_features.tsv): the centre, both
// limbs, the poles' sides.
inline constexpr std::array<Feature, 20> kFeatures{{
    {"Copernicus", -20.0786, 9.6209},
    {"Tycho", -11.2153, -43.2958},
    {"Plato", -9.3825, 51.6192},
    {"Aristoteles", 17.3200, 50.2430},
    {"Clavius", -14.7275, -58.6228},
    {"Aristarchus", -47.4901, 23.7299},
    {"Schickard", -55.1052, -44.3793},
    {"Pythagoras", -62.9759, 63.6814},
    {"Hevelius", -67.4626, 2.1952},
    {"Grimaldi", -68.3630, -5.3750},
    {"Riccioli", -74.4155, -2.9004},
    {"Mare Orientale", -94.6703, -19.8655},
    {"Mare Crisium", 59.1037, 16.1774},
    {"Langrenus", 61.0380, -8.8604},
    {"Petavius", 60.7776, -25.3914},
    {"Endymion", 56.4832, 53.6067},
    {"Mare Humboldtianum", 81.5428, 56.9221},
    {"Neper", 84.5820, 8.7649},
    {"Mare Marginis", 86.5153, 12.7019},
    {"Mare Smythii", 87.0495, -1.7088},
}};

struct Instant {
    const char* Name;
    moon_view::ViewGeometry Geometry;
};

// 1992 April 12, 0h TD: Meeus, Astronomical Algorithms, examples 48.a and
// 53.a (l = -1.206°, b = 4.194°, P = 15.08°, l0 = 67.90° so colongitude
// 22.10°, b0 = 1.46°); its bright limb stands at χ = 285.0°. The parallactic
// angle is the Moon's in Berlin at that instant.
inline moon_view::ViewGeometry BookInstant(
    moon_view::Orientation view = moon_view::Orientation::NorthUp) {
    moon_view::ViewGeometry g;
    g.ObserverLongitude = -1.206;
    g.ObserverLatitude = 4.194;
    g.SunColongitude = 22.10;
    g.SunLatitude = 1.46;
    g.AxisAngle = 15.08;
    g.View = view;
    g.ParallacticAngle = 38.8;
    return g;
}

inline moon_view::ViewGeometry Geometry(double l, double b, double colongitude, double b0, double p,
                                        moon_view::Orientation view, double q = 0.0) {
    moon_view::ViewGeometry g;
    g.ObserverLongitude = l;
    g.ObserverLatitude = b;
    g.SunColongitude = colongitude;
    g.SunLatitude = b0;
    g.AxisAngle = p;
    g.View = view;
    g.ParallacticAngle = q;
    return g;
}

// Phases from crescent to crescent with librations and axis angles of the
// sizes the Moon shows, in every orientation.
inline std::array<Instant, 10> Instants() {
    using moon_view::Orientation;
    return {{
        {"book instant, north up", BookInstant(Orientation::NorthUp)},
        {"book instant, south up", BookInstant(Orientation::SouthUp)},
        {"book instant, mirror", BookInstant(Orientation::Mirror)},
        {"book instant, zenith up", BookInstant(Orientation::ZenithUp)},
        {"waxing crescent", Geometry(5.1, -3.4, 310.0, 0.8, -19.0, Orientation::NorthUp)},
        {"first quarter, east libration",
         Geometry(7.6, 6.4, 358.0, -1.5, 22.0, Orientation::SouthUp)},
        {"waning gibbous", Geometry(-7.2, -6.5, 135.0, 1.2, -10.0, Orientation::ZenithUp, -52.0)},
        {"last quarter", Geometry(-3.0, 2.0, 181.0, -0.4, 5.0, Orientation::Mirror)},
        {"waning crescent", Geometry(6.9, 1.1, 222.0, 1.5, 24.5, Orientation::ZenithUp, 71.0)},
        {"full Moon, large libration",
         Geometry(-7.9, -6.8, 85.0, 1.5, -24.0, Orientation::NorthUp)},
    }};
}

}  // namespace moon_view_test
