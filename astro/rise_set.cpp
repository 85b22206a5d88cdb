#include "astro/rise_set.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "astro/angle_reduction.h"
#include "astro/degree_factor.h"
#include "astro/enclosure.h"
#include "astro/guarded_trig.h"
#include "astro/moon_position.h"
#include "astro/moon_position_in_double.h"
#include "datetime/calendar.h"

namespace astro {

namespace {

// A refinement stops once its correction is below this many days (43.2 s).
constexpr long double kFractionTolerance = 0.0005L;

// Sidereal degrees per solar day, for the sidereal time at a day fraction
// (chapter 15).
constexpr long double kSiderealDegreesPerDay = 360.985647L;

// Standard altitude of the Moon from its horizontal parallax, degrees
// (Meeus chapter 15: 0.7275 parallax - 0 deg 34').
constexpr long double kParallaxFactor = 0.7275L;
constexpr long double kRefractionAndSemidiameter = 0.5667L;

// The rule below is written once for two kinds of number (Real): long
// double, which gives the times, and Enclosure, which runs the same steps
// on positions known to within a bound and tells whether the times would
// come out the same (enclosure.h).

long double SinDegrees(long double degrees) {
    return std::sin(degrees / kDegreesPerRadian);
}
long double CosDegrees(long double degrees) {
    return std::cos(degrees / kDegreesPerRadian);
}
Enclosure SinDegrees(const Enclosure& degrees) {
    return Sine(degrees / kDegreesPerRadian);
}
Enclosure CosDegrees(const Enclosure& degrees) {
    return Cosine(degrees / kDegreesPerRadian);
}

// A day fraction brought into 0 <= m < 1, a day being the turn.
template <typename Real>
Real NormaliseFraction(const Real& m) {
    return ReduceToOneTurn(m, 1.0L);
}

// Three-point interpolation (Meeus chapter 3, eq. 3.3) of y1, y2, y3 at 0h
// of the day before, the day and the day after; n is the day fraction from
// the middle sample.
template <typename Real>
Real Interpolate(const Real& y1, const Real& y2, const Real& y3, const Real& n) {
    const Real a = y2 - y1;
    const Real b = y3 - y2;
    const Real c = b - a;
    return y2 + (n / 2.0L) * (a + b + n * c);
}

// A body's right ascension and declination at 0h UT, degrees.
template <typename Real>
struct Sample {
    Real RA;
    Real Dec;
};

// What the refinement of one event needs: the samples, the place and the
// sidereal time at 0h, all in degrees. The place and the sidereal time are
// the same figures on both paths.
template <typename Real>
struct Setting {
    Sample<Real> before;
    Sample<Real> on;
    Sample<Real> after;
    long double longitude;
    long double sinLatitude;
    long double cosLatitude;
    Real h0;
    long double theta0;
};

// The interpolated body at day fraction m (Meeus chapter 15, with the
// three-point interpolation of chapter 3 and n = m): its declination and
// hour angle, and its altitude h, all in degrees.
template <typename Real>
struct InterpolatedSky {
    Real delta;
    Real hourAngle;
    Real h;
};

template <typename Real>
InterpolatedSky<Real> SkyAt(const Real& m, const Setting<Real>& s) {
    const Real theta = 360.0L * SignedFraction((s.theta0 + kSiderealDegreesPerDay * m) / 360.0L);
    const Real alpha = Interpolate(s.before.RA, s.on.RA, s.after.RA, m);
    const Real delta = Interpolate(s.before.Dec, s.on.Dec, s.after.Dec, m);
    const Real hourAngle = theta + s.longitude - alpha;
    const Real sinAltitude = s.sinLatitude * SinDegrees(delta) +
                             s.cosLatitude * CosDegrees(delta) * CosDegrees(hourAngle);
    const Real h = ArcSineDegreesOfRounded(sinAltitude);
    return {delta, hourAngle, h};
}

// How far the interpolated body stands above h0 at day fraction m, degrees.
template <typename Real>
Real AboveStandardAltitude(const Real& m, const Setting<Real>& s) {
    return SkyAt(m, s).h - s.h0;
}

// Refines the day fraction of a rise or set (Meeus chapter 15): the altitude
// at the interpolated position is compared with h0 and the fraction
// corrected until a correction is below the tolerance. After the fourth and
// fifth passes the last two points give a final extrapolated step, so there
// are never more than five passes.
template <typename Real>
Real RefineFraction(Real m, const Setting<Real>& s) {
    Real mA = 0.0L;
    Real fA = 0.0L;
    for (int pass = 1;; ++pass) {
        const InterpolatedSky<Real> sky = SkyAt(m, s);
        const Real error = sky.h - s.h0;
        const Real dm =
            error / (360.0L * CosDegrees(sky.delta) * s.cosLatitude * SinDegrees(sky.hourAngle));
        m = m + dm;
        if (Absolute(dm) < kFractionTolerance) {
            return m;
        }
        if (pass == 4) {
            mA = m;
            fA = error;
        } else if (pass == 5) {
            return mA + (fA / error) * (mA - m);
        }
    }
}

// Whole seconds after 0h for a day fraction 0 <= m < 1: truncated, not
// rounded; the remainder folds a product that rounded up to a full day back
// to 0h.
template <typename Real>
DaySeconds SecondsOfFraction(const Real& m) {
    const DaySeconds secs = TruncatedToInt(m * 86400.0L);
    return (secs % datetime::kSecondsPerDay + datetime::kSecondsPerDay) % datetime::kSecondsPerDay;
}

enum class EventKind { Rise, Set };

// Whether the altitude, at h - h0 = `left` and then `right`, crosses h0 the
// way the event does: upwards for a rise, downwards for a set.
template <typename Real>
bool CrossesAs(EventKind kind, const Real& left, const Real& right) {
    return kind == EventKind::Rise ? (left < 0.0L && right >= 0.0L)
                                   : (left >= 0.0L && right < 0.0L);
}

// The first crossing of h0 of the given kind on the day, found on the
// interpolated altitude itself: sampled every 10 minutes (145 samples from
// 0h to the next 0h), the first sample pair that brackets the event is
// halved 40 times (to about 5e-13 day). Whole seconds after 0h, or
// kNoEventOnDay when the altitude never crosses h0 that way on the day.
template <typename Real>
DaySeconds ScanForEvent(EventKind kind, const Setting<Real>& s) {
    constexpr int kSteps = 144;
    constexpr int kHalvings = 40;
    Real left = 0.0L;
    Real fLeft = AboveStandardAltitude(left, s);
    for (int k = 1; k <= kSteps; ++k) {
        const Real right = static_cast<long double>(k) / kSteps;
        const Real fRight = AboveStandardAltitude(right, s);
        if (CrossesAs(kind, fLeft, fRight)) {
            const bool leftBelow = fLeft < 0.0L;
            Real lo = left;
            Real hi = right;
            for (int i = 0; i < kHalvings; ++i) {
                const Real mid = (lo + hi) / 2.0L;
                if ((AboveStandardAltitude(mid, s) < 0.0L) == leftBelow) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            return SecondsOfFraction((lo + hi) / 2.0L);
        }
        left = right;
        fLeft = fRight;
    }
    return kNoEventOnDay;
}

// A refined fraction is this day's event when it lies in the day and the
// interpolated body stands there within this many degrees of h0; otherwise
// the refinement wandered (near the poles, or onto a neighbouring day's
// event) and the day is scanned instead.
constexpr long double kAcceptedAltitudeError = 0.1L;

template <typename Real>
DaySeconds EventSeconds(EventKind kind, const Real& refined, const Setting<Real>& s) {
    if (refined >= 0.0L && refined < 1.0L &&
        Absolute(AboveStandardAltitude(refined, s)) <= kAcceptedAltitudeError) {
        return SecondsOfFraction(refined);
    }
    return ScanForEvent(kind, s);
}

bool AllFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// RiseSetCore from its setting on: finite samples and place, theta0 >= 0.
template <typename Real>
RiseSetTimes RiseSetOfSetting(const Setting<Real>& s) {
    const Real cosH0 = (SinDegrees(s.h0) - s.sinLatitude * SinDegrees(s.on.Dec)) /
                       (s.cosLatitude * CosDegrees(s.on.Dec));
    if (!(Absolute(cosH0) < 1.0L)) {
        // Judged from the declination at 0h alone: the body may still cross
        // h0 later in the day, which the scan finds.
        const RiseSetTimes scanned{ScanForEvent(EventKind::Rise, s),
                                   ScanForEvent(EventKind::Set, s)};
        if (scanned.Rise != kNoEventOnDay || scanned.Set != kNoEventOnDay) {
            return scanned;
        }
        const bool staysBelow = cosH0 > 0.0L || IsNotANumber(cosH0);
        return staysBelow ? RiseSetTimes{kNeverRises, kNeverRises}
                          : RiseSetTimes{kCircumpolar, kCircumpolar};
    }
    const Real hourAngle0 = ArcCosineDegreesOfRounded(cosH0);

    const Real transit = NormaliseFraction((s.on.RA - s.longitude - s.theta0) / 360.0L);
    const Real rise = RefineFraction(NormaliseFraction(transit - hourAngle0 / 360.0L), s);
    const Real set = RefineFraction(NormaliseFraction(transit + hourAngle0 / 360.0L), s);
    return {EventSeconds(EventKind::Rise, rise, s), EventSeconds(EventKind::Set, set, s)};
}

}  // namespace

void UnwrapRightAscensions(EquatorialSample& before, EquatorialSample& on,
                           EquatorialSample& after) {
    if (before.RA > on.RA) {
        on.RA += 360.0;
    }
    if (on.RA > after.RA) {
        after.RA += 360.0;
    }
}

// Rising and setting by Meeus chapter 15: first approximations from the
// middle sample and the sidereal time at 0h UT, each refined by
// interpolation between the three daily samples (chapter 3), and kept when
// the interpolated body stands at h0 there; otherwise the day is scanned on
// the same interpolated altitude. Angles in degrees; results in whole
// seconds after 0h UT of `day`.
RiseSetTimes RiseSetCore(DayNumber day, EquatorialSample before, EquatorialSample on,
                         EquatorialSample after, double longitude, double latitude, double h0) {
    const double theta0 = GreenwichSiderealTime(DayStamp{day, 0});
    if (theta0 < 0.0) {
        return {kDayOutOfRange, kDayOutOfRange};
    }
    if (!AllFinite(
            {before.RA, before.Dec, on.RA, on.Dec, after.RA, after.Dec, longitude, latitude, h0})) {
        return {kNeverRises, kNeverRises};
    }
    const Setting<long double> s{{before.RA, before.Dec},
                                 {on.RA, on.Dec},
                                 {after.RA, after.Dec},
                                 longitude,
                                 SinDegrees(latitude),
                                 CosDegrees(latitude),
                                 h0,
                                 theta0};
    return RiseSetOfSetting(s);
}

// Moonrise and moonset on a UT day (Meeus chapter 15) from the Moon's
// positions at 0h UT of the day before, the day and the day after; the
// standard altitude comes from the middle day's parallax. Longitude east
// and latitude north positive, degrees.
RiseSetTimes MoonriseMoonset(DayNumber day, double longitude, double latitude) {
    // The same test as IsValidDayStamp on the day before and after, written
    // so that day - 1 and day + 1 cannot overflow.
    if (day < 1 || day > datetime::kLastDay - 1) {
        return {kDayOutOfRange, kDayOutOfRange};
    }
    // Only RA, Dec and the parallax are read: the Moon without the Sun.
    SkyPosition positions[3];
    for (int i = 0; i < 3; ++i) {
        MoonPositionWithoutPhase(DayStamp{day - 1 + i, 0}, positions[i]);
    }
    EquatorialSample before{positions[0].RA, positions[0].Dec};
    EquatorialSample on{positions[1].RA, positions[1].Dec};
    EquatorialSample after{positions[2].RA, positions[2].Dec};
    const double h0 =
        static_cast<double>(kParallaxFactor * positions[1].Parallax - kRefractionAndSemidiameter);
    UnwrapRightAscensions(before, on, after);
    return RiseSetCore(day, before, on, after, longitude, latitude, h0);
}

// Why settled times are RiseSetCore's times for the exact samples: both runs
// take the same steps in the same order, one on long doubles, one on
// enclosures (RiseSetOfSetting is one template). Before the first decision,
// every enclosure holds the exact run's value (the samples and h0 by their
// bounds, the place and the sidereal time being the very same figures, and
// each operation by the rule in enclosure.h). A settled decision goes the
// same way on both runs, so by induction the runs never part, and every
// enclosure holds its exact value to the end. The seconds are cut from a
// day fraction whose enclosure lies inside one whole second, so they are
// the exact run's seconds; the codes -2, -3 and -5 come from the same
// branches.
std::optional<RiseSetTimes> SettledRiseSetCore(DayNumber day, EquatorialSample before,
                                               EquatorialSample on, EquatorialSample after,
                                               double longitude, double latitude, double h0,
                                               double angleBound, double h0Bound) {
    const double theta0 = GreenwichSiderealTime(DayStamp{day, 0});
    if (theta0 < 0.0 || !AllFinite({before.RA, before.Dec, on.RA, on.Dec, after.RA, after.Dec,
                                    longitude, latitude, h0, angleBound, h0Bound})) {
        return std::nullopt;
    }
    auto enclosed = [angleBound](EquatorialSample sample) {
        return Sample<Enclosure>{{sample.RA, angleBound}, {sample.Dec, angleBound}};
    };
    const EnclosureRecord record;
    const Setting<Enclosure> s{
        enclosed(before),     enclosed(on),         enclosed(after),        longitude,
        SinDegrees(latitude), CosDegrees(latitude), Enclosure(h0, h0Bound), theta0};
    const RiseSetTimes times = RiseSetOfSetting(s);
    if (!record.AllSettled()) {
        return std::nullopt;
    }
    return times;
}

RiseSetTimes MoonriseMoonsetForTexts(DayNumber day, double longitude, double latitude) {
    return MoonriseMoonsetForTexts(day, longitude, latitude, kDoublePathAngleBound,
                                   kDoublePathParallaxBound);
}

RiseSetTimes MoonriseMoonsetForTexts(DayNumber day, double longitude, double latitude,
                                     double angleBound, double parallaxBound) {
    if (day < 1 || day > datetime::kLastDay - 1) {
        return {kDayOutOfRange, kDayOutOfRange};
    }
    SkyPosition positions[3];
    for (int i = 0; i < 3; ++i) {
        MoonPositionWithoutPhaseInDouble(DayStamp{day - 1 + i, 0}, positions[i]);
    }
    // MoonriseMoonset's steps on the double path's figures, each decision
    // settled over the bounds: every right ascension clear of 0h (the exact
    // one lies on the same turn), and clear of its neighbour where the two
    // are unwrapped (adding 360 rounds on both paths, by at most 6e-14 each).
    bool settled = true;
    for (const SkyPosition& position : positions) {
        settled = settled && position.RA - angleBound >= 0.0 && position.RA + angleBound < 360.0;
    }
    const double pairBound = 2.0 * angleBound + 1e-12;
    settled = settled && std::fabs(positions[0].RA - positions[1].RA) > pairBound &&
              std::fabs(positions[1].RA - positions[2].RA) > pairBound;
    if (settled) {
        EquatorialSample before{positions[0].RA, positions[0].Dec};
        EquatorialSample on{positions[1].RA, positions[1].Dec};
        EquatorialSample after{positions[2].RA, positions[2].Dec};
        UnwrapRightAscensions(before, on, after);
        const double h0 = static_cast<double>(kParallaxFactor * positions[1].Parallax -
                                              kRefractionAndSemidiameter);
        // h0 is rounded to a double on both paths (1e-16 each at most).
        const double h0Bound = static_cast<double>(kParallaxFactor) * parallaxBound + 1e-15;
        if (const std::optional<RiseSetTimes> times = SettledRiseSetCore(
                day, before, on, after, longitude, latitude, h0, angleBound + 1e-12, h0Bound)) {
            return *times;
        }
    }
    return MoonriseMoonset(day, longitude, latitude);
}

}  // namespace astro
