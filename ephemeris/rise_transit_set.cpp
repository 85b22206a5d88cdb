// Moonrise, transit and moonset; see rise_transit_set.h.
#include "ephemeris/rise_transit_set.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ephemeris/angles.h"
#include "ephemeris/coordinates.h"
#include "ephemeris/moon_path.h"
#include "ephemeris/moon_position.h"

namespace ephemeris {

namespace {

// The almanac's horizon for the upper limb, and the scan step: a quarter of
// an hour, far shorter than the half day between the altitude's turns.
constexpr double kHorizon = -34.0 / 60.0 * kRadiansPerDegree;
constexpr double kStep = 1.0 / 96.0;
constexpr double kTolerance = 0.01 / 86400.0;  // days
// Margin sampled beyond the interval, so that its ends are no edge of the path.
constexpr double kMargin = 0.05;

// The Moon seen from the place at one instant, from the interpolated path.
struct LocalMoon {
    double limb_above_horizon = 0.0;  // upper limb altitude + 34', radians
    double hour_angle = 0.0;          // topocentric, radians -pi..pi
};

class LocalSky {
  public:
    LocalSky(const MoonPath& path, const Place& place)
        : path_(path),
          observer_(ObserverGeocentricOf(Place{place.longitude_deg, place.latitude_deg, 0.0})),
          longitude_(place.longitude_deg * kRadiansPerDegree),
          latitude_(SinCosOf(place.latitude_deg * kRadiansPerDegree)) {}

    LocalMoon At(double jd_ut) const {
        const MoonPath::Sample s = path_.At(jd_ut);
        const double lst = GreenwichMeanSiderealTime(jd_ut) + s.equation_of_equinoxes + longitude_;
        const SinCos theta = SinCosOf(lst);
        const double x = s.x - kEarthEquatorialRadiusKm * observer_.rho_cos_phi * theta.cos;
        const double y = s.y - kEarthEquatorialRadiusKm * observer_.rho_cos_phi * theta.sin;
        const double z = s.z - kEarthEquatorialRadiusKm * observer_.rho_sin_phi;
        const double horizontal = std::sqrt(x * x + y * y);
        const double distance = std::sqrt(horizontal * horizontal + z * z);
        const double hourAngle = std::remainder(lst - std::atan2(y, x), kTwoPi);
        // sin(altitude) from the hour angle and the declination.
        const double sinAltitude =
            (latitude_.sin * z + latitude_.cos * horizontal * std::cos(hourAngle)) / distance;
        const double semidiameter = std::asin(kMoonRadiusKm / distance);
        return {SafeAsin(sinAltitude) + semidiameter - kHorizon, hourAngle};
    }

    double Limb(double jd_ut) const { return At(jd_ut).limb_above_horizon; }
    double HourAngle(double jd_ut) const { return At(jd_ut).hour_angle; }

  private:
    const MoonPath& path_;
    ObserverGeocentric observer_;
    double longitude_;
    SinCos latitude_;
};

// A root of f in [a, b] where f(a) and f(b) differ in sign: the Illinois
// form of false position, which keeps the bracket and converges fast.
template <typename F>
double Root(F f, double a, double fa, double b, double fb) {
    int side = 0;
    for (int i = 0; i < 60 && b - a > kTolerance; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if ((fc > 0.0) == (fb > 0.0)) {
            b = c;
            fb = fc;
            if (side == -1) {
                fa /= 2.0;
            }
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1) {
                fb /= 2.0;
            }
            side = 1;
        }
        if (fc == 0.0) {
            return c;
        }
    }
    return (a + b) / 2.0;
}

// The extreme of f in [a, b] (a maximum when `maximum`), by golden section.
template <typename F>
double Extreme(F f, double a, double b, bool maximum) {
    constexpr double kRatio = 0.6180339887498949;
    const double sign = maximum ? 1.0 : -1.0;
    double c = b - kRatio * (b - a);
    double d = a + kRatio * (b - a);
    double fc = sign * f(c);
    double fd = sign * f(d);
    while (b - a > kTolerance) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kRatio * (b - a);
            fc = sign * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kRatio * (b - a);
            fd = sign * f(d);
        }
    }
    return (a + b) / 2.0;
}

class EventList {
  public:
    EventList(double begin, double end, MoonEvents& out) : begin_(begin), end_(end), out_(out) {}

    void Add(MoonEventKind kind, double jd_ut) {
        if (jd_ut < begin_ || jd_ut >= end_ || out_.count >= static_cast<int>(out_.events.size())) {
            return;
        }
        out_.events[static_cast<std::size_t>(out_.count++)] = {kind, jd_ut};
    }

  private:
    double begin_;
    double end_;
    MoonEvents& out_;
};

}  // namespace

MoonEvents MoonEventsBetween(double jd_ut_begin, double jd_ut_end, const Place& place) {
    MoonEvents result;
    if (!std::isfinite(jd_ut_begin) || !std::isfinite(jd_ut_end) || !(jd_ut_end > jd_ut_begin) ||
        !std::isfinite(place.longitude_deg) || !std::isfinite(place.latitude_deg) ||
        std::fabs(place.latitude_deg) > 90.0) {
        return result;
    }
    if (jd_ut_end - jd_ut_begin > kMaxEventInterval) {
        jd_ut_end = jd_ut_begin + kMaxEventInterval;
        result.whole_interval = false;
    }
    const double first = jd_ut_begin - kMargin;
    const double last = jd_ut_end + kMargin;
    const MoonPath path(first, last);
    const LocalSky sky(path, place);
    const auto limb = [&sky](double t) { return sky.Limb(t); };
    const auto hourAngle = [&sky](double t) { return sky.HourAngle(t); };
    EventList events(jd_ut_begin, jd_ut_end, result);

    // Samples at a fixed step, with every turning point of the altitude
    // inserted between them: between two neighbours of this list the
    // altitude is monotonic, so each crossing of the horizon shows as one
    // change of sign.
    const auto steps = static_cast<std::size_t>(std::ceil((last - first) / kStep));
    struct Point {
        double t;
        LocalMoon moon;
    };
    std::array<Point, 2 * (static_cast<std::size_t>((kMaxEventInterval + 2 * kMargin) * 96) + 4)>
        points{};
    std::size_t count = 0;
    LocalMoon before = sky.At(first);
    points[count++] = {first, before};
    LocalMoon current = sky.At(first + kStep);
    for (std::size_t i = 1; i <= steps && count + 2 < points.size(); ++i) {
        const double t = std::min(first + static_cast<double>(i) * kStep, last);
        const double tNext = std::min(t + kStep, last);
        const LocalMoon next = sky.At(tNext);
        const double rise = current.limb_above_horizon - before.limb_above_horizon;
        const double fall = next.limb_above_horizon - current.limb_above_horizon;
        if (i < steps && ((rise > 0.0 && fall <= 0.0) || (rise < 0.0 && fall >= 0.0))) {
            const double turn = Extreme(limb, t - kStep, tNext, rise > 0.0);
            // Keep the list in time order around the sample itself.
            const Point turning{turn, sky.At(turn)};
            if (turn < t) {
                points[count++] = turning;
                points[count++] = {t, current};
            } else {
                points[count++] = {t, current};
                points[count++] = turning;
            }
        } else {
            points[count++] = {t, current};
        }
        before = current;
        current = next;
        if (t >= last) {
            break;
        }
    }

    for (std::size_t i = 1; i < count; ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        if (b.t <= a.t) {
            continue;
        }
        const double fa = a.moon.limb_above_horizon;
        const double fb = b.moon.limb_above_horizon;
        if ((fa < 0.0) != (fb < 0.0)) {
            events.Add(fa < 0.0 ? MoonEventKind::Rise : MoonEventKind::Set,
                       Root(limb, a.t, fa, b.t, fb));
        }
        // The hour angle grows by about 3.6 degrees a step; it passes 0 from
        // below at the upper transit (its jump from pi to -pi is no passage).
        const double ha = a.moon.hour_angle;
        const double hb = b.moon.hour_angle;
        if (ha < 0.0 && hb >= 0.0 && hb - ha < kPi) {
            events.Add(MoonEventKind::Transit, Root(hourAngle, a.t, ha, b.t, hb));
        }
    }
    std::sort(result.events.begin(), result.events.begin() + result.count,
              [](const MoonEvent& x, const MoonEvent& y) { return x.jd_ut < y.jd_ut; });
    return result;
}

const MoonEvent* FirstOf(const MoonEvents& events, MoonEventKind kind) {
    for (int i = 0; i < events.count; ++i) {
        if (events.events[static_cast<std::size_t>(i)].kind == kind) {
            return &events.events[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}

}  // namespace ephemeris
