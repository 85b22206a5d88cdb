// The Delaunay arguments of the Moon's theory and the sine and cosine of
// their small multiples, computed once per instant and shared by the Moon's
// series, the nutation and the physical libration.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 47, equations 47.1 to 47.6
// (L', D, M, M', F, E) and 47.7 (Omega), with A1, A2, A3 of the same chapter.
// Time argument: Julian centuries of TT from J2000.0.
#pragma once

#include <array>
#include <cstddef>

#include "ephemeris/angles.h"

namespace ephemeris {

// Angles in radians, reduced into 0..2 pi.
struct FundamentalArguments {
    double Lp = 0.0;     // the Moon's mean longitude L', mean equinox of date, with light time
    double D = 0.0;      // the Moon's mean elongation
    double M = 0.0;      // the Sun's mean anomaly
    double Mp = 0.0;     // the Moon's mean anomaly M'
    double F = 0.0;      // the Moon's argument of latitude
    double Omega = 0.0;  // longitude of the mean ascending node of the Moon's orbit
    double A1 = 0.0;     // action of Venus
    double A2 = 0.0;     // action of Jupiter
    double A3 = 0.0;
    double E = 1.0;  // eccentricity of the Earth's orbit relative to J2000.0 (a factor)
};

FundamentalArguments FundamentalArgumentsAt(double t);

// sin and cos of k*D, k*M, k*M', k*F for k = -4..4 and of k*Omega for
// k = -2..2, built by angle addition from one sincos each: a series term
// then costs a few multiplications instead of a sine.
class ArgumentMultiples {
  public:
    static constexpr int kMaxMultiple = 4;
    static constexpr int kMaxOmegaMultiple = 2;

    explicit ArgumentMultiples(const FundamentalArguments& arguments);

    // sin and cos of d*D + m*M + mp*M' + f*F + om*Omega; every multiplier
    // must lie in its range (the tables of the engine do). Inline: the
    // series call it for every term.
    SinCos Of(int d, int m, int mp, int f, int om = 0) const {
        const auto at = [](int k) { return static_cast<std::size_t>(k + kMaxMultiple); };
        SinCos value = Sum(Sum(d_[at(d)], m_[at(m)]), Sum(mp_[at(mp)], f_[at(f)]));
        if (om != 0) {
            value = Sum(value, omega_[static_cast<std::size_t>(om + kMaxOmegaMultiple)]);
        }
        return value;
    }

  private:
    // sin and cos of a + b from those of a and b.
    static SinCos Sum(SinCos a, SinCos b) {
        return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
    }

    using Row = std::array<SinCos, 2 * kMaxMultiple + 1>;
    static Row MultiplesOf(double angle);

    Row d_;
    Row m_;
    Row mp_;
    Row f_;
    std::array<SinCos, 2 * kMaxOmegaMultiple + 1> omega_;
};

}  // namespace ephemeris
