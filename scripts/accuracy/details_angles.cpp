// Measures the angles the Details window shows and the picture turns by, which
// the engine's own comparison leaves out: the position angle of the bright
// limb, the position angle of the Moon's axis (geocentric and from the
// place) and the parallactic angle. The reference is the Swiss Ephemeris with
// its JPL-based files for the Sun and the Moon and the IAU rotation model of
// the Moon for its pole; both sides get the engine's Delta T. Linked to libswe
// here only, never into the program.
//
// Usage: details_angles [SAMPLES]  (prints a Markdown table)
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ephemeris/ephemeris.h"
#include "moon_rotation_iau.h"

namespace {

using accuracy::Vector;
constexpr double kDeg = 180.0 / 3.14159265358979323846;

struct PlaceCase {
    double lon;
    double lat;
};
const PlaceCase kPlaces[] = {{-116.6611, 33.3936}, {13.4, 52.5},  {18.95, 69.65},
                             {151.2, -33.87},      {-78.5, -0.2}, {-21.9, 64.1}};

double Wrap180(double d) {
    return std::remainder(d, 360.0);
}

std::array<double, 6> Calc(double jd_ut, int body, int flags) {
    swe_set_delta_t_userdef(ephemeris::DeltaTSeconds(jd_ut) / 86400.0);
    std::array<double, 6> x{};
    char err[256];
    if (swe_calc_ut(jd_ut, body, SEFLG_SWIEPH | flags, x.data(), err) < 0) {
        std::fprintf(stderr, "swe: %s\n", err);
        std::exit(1);
    }
    return x;
}

Vector Unit(const std::array<double, 6>& x) {
    const double n = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    return {x[0] / n, x[1] / n, x[2] / n};
}
Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vector Normal(Vector v) {
    const double n = std::sqrt(Dot(v, v));
    return {v[0] / n, v[1] / n, v[2] / n};
}

// A rotation from two directions seen in both frames (the TRIAD method).
struct Rotation {
    std::array<Vector, 3> from;
    std::array<Vector, 3> to;
    Vector Apply(const Vector& v) const {
        Vector out{0.0, 0.0, 0.0};
        for (std::size_t i = 0; i < 3; ++i) {
            const double c = Dot(from[i], v);
            for (std::size_t k = 0; k < 3; ++k) {
                out[k] += c * to[i][k];
            }
        }
        return out;
    }
};
Rotation Triad(const Vector& a0, const Vector& b0, const Vector& a1, const Vector& b1) {
    const Vector n0 = Normal(Cross(a0, b0));
    const Vector n1 = Normal(Cross(a1, b1));
    return {{a0, n0, Cross(a0, n0)}, {a1, n1, Cross(a1, n1)}};
}

// The position angle of direction p seen at direction m, from the north
// (+z) through the east, degrees 0..360.
double PositionAngle(const Vector& m, const Vector& p) {
    const Vector north = Normal({-m[0] * m[2], -m[1] * m[2], 1.0 - m[2] * m[2]});
    const Vector east = Cross(north, m);  // toward increasing right ascension
    const double angle = std::atan2(Dot(p, east), Dot(p, north)) * kDeg;
    return angle < 0.0 ? angle + 360.0 : angle;
}

struct Stat {
    const char* name;
    std::vector<double> errors;
    void Add(double e) {
        if (std::isfinite(e)) {
            errors.push_back(std::fabs(e));
        }
    }
    void Print() const {
        std::vector<double> s = errors;
        std::sort(s.begin(), s.end());
        std::printf("| %s | %.4f deg | %.4f deg | %zu |\n", name, s.back(),
                    s[static_cast<std::size_t>(0.95 * static_cast<double>(s.size() - 1))],
                    s.size());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::atoi(argv[1]) : 20000;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    std::mt19937_64 random(20270314);
    std::uniform_real_distribution<double> instant(ephemeris::JulianDay(1900, 1, 1),
                                                   ephemeris::JulianDay(2100, 1, 1));
    Stat brightLimb{"bright limb (elongation 20 to 160 deg)"};
    Stat brightLimbMiddle{"bright limb (elongation 5 to 20 or 160 to 175 deg)"};
    Stat brightLimbNear{"bright limb (elongation 1 to 5 or 175 to 179 deg)"};
    Stat axis{"axis position angle, geocentric"};
    Stat topoAxis{"axis position angle, from the place"};
    Stat parallactic{"parallactic angle (Moon more than 1 deg from the zenith)"};

    const int apparentOfDate = SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_NOGDEFL;
    const int apparentJ2000 = apparentOfDate | SEFLG_J2000 | SEFLG_ICRS;
    for (int i = 0; i < samples; ++i) {
        const double jd = instant(random);
        const PlaceCase& p = kPlaces[i % 6];
        const ephemeris::ObservingDetails d =
            ephemeris::ObservingDetailsAt(jd, ephemeris::Place{p.lon, p.lat, 0.0});

        const Vector moon = Unit(Calc(jd, SE_MOON, apparentOfDate));
        const Vector sun = Unit(Calc(jd, SE_SUN, apparentOfDate));
        const double elongation = std::acos(std::clamp(Dot(moon, sun), -1.0, 1.0)) * kDeg;
        const double limb = Wrap180(d.bright_limb_angle_deg - PositionAngle(moon, sun));
        if (elongation > 20.0 && elongation < 160.0) {
            brightLimb.Add(limb);
        } else if (elongation > 5.0 && elongation < 175.0) {
            brightLimbMiddle.Add(limb);
        } else if (elongation > 1.0 && elongation < 179.0) {
            brightLimbNear.Add(limb);
        }

        // The frame of date from the frame of J2000 by two bodies seen in both.
        const Vector moon2000 = Unit(Calc(jd, SE_MOON, apparentJ2000));
        const Vector sun2000 = Unit(Calc(jd, SE_SUN, apparentJ2000));
        const Rotation toDate = Triad(moon2000, sun2000, moon, sun);
        const double lightTime = Calc(jd, SE_MOON, SEFLG_EQUATORIAL)[2] * 0.0057755183;
        const double jdTt = jd + ephemeris::DeltaTSeconds(jd) / 86400.0;
        const Vector pole = toDate.Apply(accuracy::MoonFrameIau(jdTt - lightTime).axes[2]);
        if (elongation > 2.0 && elongation < 178.0) {  // TRIAD needs two directions apart
            axis.Add(Wrap180(d.axis_position_angle_deg - PositionAngle(moon, pole)));
            swe_set_topo(p.lon, p.lat, 0.0);
            const Vector topoMoon = Unit(Calc(jd, SE_MOON, apparentOfDate | SEFLG_TOPOCTR));
            topoAxis.Add(
                Wrap180(d.topocentric_axis_position_angle_deg - PositionAngle(topoMoon, pole)));
        }

        // The parallactic angle from the reference's topocentric place and
        // sidereal time (chapter 14's formula, with independent inputs).
        swe_set_topo(p.lon, p.lat, 0.0);
        const auto topo = Calc(jd, SE_MOON, SEFLG_EQUATORIAL | SEFLG_TOPOCTR);
        const double hourAngle = (swe_sidtime(jd) * 15.0 + p.lon - topo[0]) / kDeg;
        const double dec = topo[1] / kDeg;
        const double phi = p.lat / kDeg;
        const double q = std::atan2(std::sin(hourAngle), std::tan(phi) * std::cos(dec) -
                                                             std::sin(dec) * std::cos(hourAngle)) *
                         kDeg;
        if (d.altitude_deg < 89.0) {
            parallactic.Add(Wrap180(d.parallactic_angle_deg - q));
        }
    }
    std::printf("| figure | largest error | 95%% | instants |\n|---|---|---|---|\n");
    for (const Stat* stat :
         {&brightLimb, &brightLimbMiddle, &brightLimbNear, &axis, &topoAxis, &parallactic}) {
        stat->Print();
    }
    return 0;
}
