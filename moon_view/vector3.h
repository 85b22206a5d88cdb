// A direction in the Moon's body frame: x towards selenographic longitude 0
// on the equator, y towards longitude 90° east, z towards the north pole.
#pragma once

#include <cmath>

namespace moon_view {

struct Vector3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

inline Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline Vector3 operator*(double k, Vector3 a) {
    return {k * a.X, k * a.Y, k * a.Z};
}
inline double Dot(Vector3 a, Vector3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline Vector3 Normalized(Vector3 a) {
    return (1.0 / std::sqrt(Dot(a, a))) * a;
}

// The unit vector of a selenographic longitude (east positive) and latitude,
// both in radians.
inline Vector3 SurfaceDirection(double longitude, double latitude) {
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
            std::sin(latitude)};
}

}  // namespace moon_view
