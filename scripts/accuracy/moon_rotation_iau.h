// The Moon's orientation by the IAU Working Group on Cartographic
// Coordinates and Rotational Elements (Archinal et al. 2011, Celest. Mech.
// Dyn. Astr. 109, 101): the north pole's right ascension and declination
// (ICRF) and the prime meridian's angle W, which give the Moon's mean-Earth /
// polar-axis frame. Only the accuracy measurement uses it, as a reference
// independent of the engine's chapter 53.
#pragma once

#include <array>
#include <cmath>

namespace accuracy {

using Vector = std::array<double, 3>;

struct BodyFrame {
    // Rows: the body's x (prime meridian), y (90 degrees east), z (north pole)
    // axes in ICRF.
    std::array<Vector, 3> axes;
};

inline BodyFrame MoonFrameIau(double jd_tdb) {
    constexpr double r = 3.14159265358979323846 / 180.0;
    const double d = jd_tdb - 2451545.0;
    const double t = d / 36525.0;
    const double e1 = (125.045 - 0.0529921 * d) * r;
    const double e2 = (250.089 - 0.1059842 * d) * r;
    const double e3 = (260.008 + 13.0120009 * d) * r;
    const double e4 = (176.625 + 13.3407154 * d) * r;
    const double e5 = (357.529 + 0.9856003 * d) * r;
    const double e6 = (311.589 + 26.4057084 * d) * r;
    const double e7 = (134.963 + 13.0649930 * d) * r;
    const double e8 = (276.617 + 0.3287146 * d) * r;
    const double e9 = (34.226 + 1.7484877 * d) * r;
    const double e10 = (15.134 - 0.1589763 * d) * r;
    const double e11 = (119.743 + 0.0036096 * d) * r;
    const double e12 = (239.961 + 0.1643573 * d) * r;
    const double e13 = (25.053 + 12.9590088 * d) * r;
    const double alpha = (269.9949 + 0.0031 * t - 3.8787 * std::sin(e1) - 0.1204 * std::sin(e2) +
                          0.0700 * std::sin(e3) - 0.0172 * std::sin(e4) + 0.0072 * std::sin(e6) -
                          0.0052 * std::sin(e10) + 0.0043 * std::sin(e13)) *
                         r;
    const double delta = (66.5392 + 0.0130 * t + 1.5419 * std::cos(e1) + 0.0239 * std::cos(e2) -
                          0.0278 * std::cos(e3) + 0.0068 * std::cos(e4) - 0.0029 * std::cos(e6) +
                          0.0009 * std::cos(e7) + 0.0008 * std::cos(e10) - 0.0009 * std::cos(e13)) *
                         r;
    const double w = (38.3213 + 13.17635815 * d - 1.4e-12 * d * d + 3.5610 * std::sin(e1) +
                      0.1208 * std::sin(e2) - 0.0642 * std::sin(e3) + 0.0158 * std::sin(e4) +
                      0.0252 * std::sin(e5) - 0.0066 * std::sin(e6) - 0.0047 * std::sin(e7) -
                      0.0046 * std::sin(e8) + 0.0028 * std::sin(e9) + 0.0052 * std::sin(e10) +
                      0.0040 * std::sin(e11) + 0.0019 * std::sin(e12) - 0.0044 * std::sin(e13)) *
                     r;
    // The pole, the node of the body's equator on the ICRF equator (at
    // alpha + 90 degrees), and the prime meridian W east of that node.
    const Vector pole{std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha),
                      std::sin(delta)};
    const Vector node{-std::sin(alpha), std::cos(alpha), 0.0};
    const Vector inEquator{pole[1] * node[2] - pole[2] * node[1],
                           pole[2] * node[0] - pole[0] * node[2],
                           pole[0] * node[1] - pole[1] * node[0]};  // pole x node
    BodyFrame frame;
    for (int i = 0; i < 3; ++i) {
        frame.axes[0][static_cast<std::size_t>(i)] =
            std::cos(w) * node[static_cast<std::size_t>(i)] +
            std::sin(w) * inEquator[static_cast<std::size_t>(i)];
        frame.axes[1][static_cast<std::size_t>(i)] =
            -std::sin(w) * node[static_cast<std::size_t>(i)] +
            std::cos(w) * inEquator[static_cast<std::size_t>(i)];
    }
    frame.axes[2] = pole;
    return frame;
}

// Longitude (east positive) and latitude, degrees, of an ICRF direction in the body frame.
inline std::array<double, 2> BodyLongitudeLatitude(const BodyFrame& f, const Vector& v) {
    double c[3];
    for (int i = 0; i < 3; ++i) {
        const auto& a = f.axes[static_cast<std::size_t>(i)];
        c[i] = a[0] * v[0] + a[1] * v[1] + a[2] * v[2];
    }
    const double deg = 180.0 / 3.14159265358979323846;
    return {std::atan2(c[1], c[0]) * deg, std::atan2(c[2], std::hypot(c[0], c[1])) * deg};
}

}  // namespace accuracy
