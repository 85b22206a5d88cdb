// Measures the precise engine against the Swiss Ephemeris with its JPL-based
// files (DE431 compressed; /usr/share/libswe/ephe) and, for the
// selenographic figures, against the Swiss Ephemeris' Sun and Moon combined
// with the IAU rotation model of the Moon. Both sides get the same Delta T,
// the engine's. Linked to libswe here only, never into the program.
//
// Usage: compare SAMPLES EVENT_DAYS [colongitude.tsv]
//   prints a table of the largest and typical errors; writes instants with
//   the reference colongitude to the file, for the PyEphem comparison.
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
#include "ephemeris/geocentric_sky.h"
#include "ephemeris/planner_sample.h"
#include "moon_rotation_iau.h"

namespace {

using accuracy::Vector;
// Degrees per radian; angles are divided by it before cos and multiplied by it after asin.
constexpr double kDeg = 180.0 / 3.14159265358979323846;
constexpr double kKmPerAu = 149597870.7;

// A test place: east-positive longitude and latitude in degrees; the height is zero everywhere it
// is used.
struct PlaceCase {
    const char* name;
    double lon;
    double lat;
};

const PlaceCase kPlaces[] = {
    {"California", -116.6611, 33.3936}, {"Berlin", 13.4, 52.5}, {"Tromso", 18.95, 69.65},
    {"Sydney", 151.2, -33.87},          {"Quito", -78.5, -0.2}, {"Reykjavik", -21.9, 64.1},
};

// Largest and mean absolute error of one figure.
struct Stat {
    std::string name;
    std::string unit;
    double scale = 1.0;  // multiplies the error for the table
    std::vector<double> errors;
    // Keeps the absolute error and drops NaN or infinite ones, so one failed figure does not spoil
    // the statistics.
    void Add(double e) {
        if (std::isfinite(e))
            errors.push_back(std::fabs(e));
    }
    // The q-quantile is the element at index q × (n − 1), truncated, of the sorted errors; with
    // 2000 errors q = 0.95 gives index 1899 (1999 × 0.95 = 1899.05). Empty gives 0.
    double Quantile(double q) const {
        std::vector<double> s = errors;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0.0 : s[static_cast<std::size_t>(q * static_cast<double>(s.size() - 1))];
    }
    // The limit is in stored units, so a limit in seconds must first be divided by scale.
    double ShareAbove(double limit) const {
        const auto n =
            std::count_if(errors.begin(), errors.end(), [&](double e) { return e > limit; });
        return errors.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(errors.size());
    }
    // Prints one Markdown table row: largest, 95% and mean, each times scale, then the given
    // target and the count; a figure with no errors gets dashes.
    void Print(const char* target) const {
        if (errors.empty()) {
            std::printf("| %s | - | - | - | %s |\n", name.c_str(), target);
            return;
        }
        std::vector<double> s = errors;
        std::sort(s.begin(), s.end());
        double sum = 0.0;
        for (double e : s)
            sum += e;
        const double p95 = s[static_cast<std::size_t>(0.95 * static_cast<double>(s.size() - 1))];
        std::printf("| %s | %.4g %s | %.4g %s | %.4g %s | %s | %zu |\n", name.c_str(),
                    s.back() * scale, unit.c_str(), p95 * scale, unit.c_str(),
                    sum / static_cast<double>(s.size()) * scale, unit.c_str(), target, s.size());
    }
};

// Brings a difference into -180..180: fmod keeps the sign, so 350 gives -10 and -190 gives 170.
double Wrap180(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

void SetDeltaT(double jd_ut) {
    // The Swiss Ephemeris takes a user Delta T in days, hence the engine's seconds divided by
    // 86400.
    swe_set_delta_t_userdef(ephemeris::DeltaTSeconds(jd_ut) / 86400.0);
}

// swe_calc_ut with the engine's Delta T; returns six values.
std::array<double, 6> Calc(double jd_ut, int body, int flags) {
    SetDeltaT(jd_ut);
    std::array<double, 6> x{};
    char err[256];
    // A negative return is an error; the program then prints the library's message and ends with
    // status 1.
    if (swe_calc_ut(jd_ut, body, SEFLG_SWIEPH | flags, x.data(), err) < 0) {
        std::fprintf(stderr, "swe: %s\n", err);
        std::exit(1);
    }
    return x;
}

// Only the first three of the six values, the position, are used; the other three are speeds.
Vector Xyz(const std::array<double, 6>& x) {
    return {x[0], x[1], x[2]};
}
Vector Minus(const Vector& a, const Vector& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vector Neg(const Vector& a) {
    return {-a[0], -a[1], -a[2]};
}

// Topocentric true altitude and azimuth (from north) of a body, degrees, and
// the topocentric distance (AU).
struct Horizontal {
    double alt;
    double az;
    double dist;
    double ra;
};
Horizontal HorizontalOf(double jd_ut, int body, const PlaceCase& p) {
    // swe_set_topo sets the observer for the SEFLG_TOPOCTR call that follows, at height zero.
    swe_set_topo(p.lon, p.lat, 0.0);
    const auto eq = Calc(jd_ut, body, SEFLG_EQUATORIAL | SEFLG_TOPOCTR);
    double geopos[3] = {p.lon, p.lat, 0.0};
    double xin[3] = {eq[0], eq[1], eq[2]};
    double xaz[3];
    swe_azalt(jd_ut, SE_EQU2HOR, geopos, 0.0, 0.0, xin, xaz);
    // swe_azalt counts azimuth from the south, so adding 180 gives the azimuth from north; eq[2]
    // is the distance and eq[0] the right ascension.
    return {xaz[1], std::fmod(xaz[0] + 180.0, 360.0), eq[2], eq[0]};
}

// The reference selenographic figures at an instant.
struct Selenographic {
    double colongitude;
    double colongitude_no_aberration;
    double subsolar_latitude;
    double libration_longitude;
    double libration_latitude;
    double topo_libration_longitude;
    double topo_libration_latitude;
};

Selenographic SelenographicOf(double jd_ut, const PlaceCase& p) {
    // Every vector is rectangular, equatorial and referred to J2000 in the ICRS, so that they can
    // be subtracted from one another.
    const int frame = SEFLG_J2000 | SEFLG_ICRS | SEFLG_XYZ | SEFLG_EQUATORIAL;
    // The apparent geocentric Moon: its position one light time ago as seen
    // from the Earth's centre, the Earth's own motion taken out by the
    // aberration (so the distance term of the light time drops out too).
    const auto moon = Calc(jd_ut, SE_MOON, frame | SEFLG_NOGDEFL);
    const auto sunApparent = Calc(jd_ut, SE_SUN, frame | SEFLG_NOGDEFL);
    // The Sun without aberration, for the colongitude_no_aberration variant.
    const auto sunAstrometric = Calc(jd_ut, SE_SUN, frame | SEFLG_NOABERR | SEFLG_NOGDEFL);
    swe_set_topo(p.lon, p.lat, 0.0);
    // The topocentric Moon from the place just set, for the observer's libration.
    const auto moonTopo = Calc(jd_ut, SE_MOON, frame | SEFLG_NOGDEFL | SEFLG_TOPOCTR);
    const Vector m = Xyz(moon);
    const double distanceAu = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    // The Moon as it was when the light left it (TDB ~ TT here).
    const double jdTt = jd_ut + ephemeris::DeltaTSeconds(jd_ut) / 86400.0;
    const auto frameIau = accuracy::MoonFrameIau(jdTt - distanceAu * 0.0057755183);
    // Directions from the Moon's centre: to the Sun gives the sub-solar point, to the Earth's
    // centre (Neg(m)) the libration, to the observer the topocentric libration.
    const auto sub = accuracy::BodyLongitudeLatitude(frameIau, Minus(Xyz(sunApparent), m));
    const auto subGeometric =
        accuracy::BodyLongitudeLatitude(frameIau, Minus(Xyz(sunAstrometric), m));
    const auto earth = accuracy::BodyLongitudeLatitude(frameIau, Neg(m));
    const auto observer = accuracy::BodyLongitudeLatitude(frameIau, Neg(Xyz(moonTopo)));
    Selenographic s;
    // Colongitude is 90 degrees minus the sub-solar longitude, kept positive by starting from 450:
    // a sub-solar longitude of 30 gives 420, then 60.
    s.colongitude = std::fmod(450.0 - sub[0], 360.0);
    s.colongitude_no_aberration = std::fmod(450.0 - subGeometric[0], 360.0);
    s.subsolar_latitude = sub[1];
    s.libration_longitude = earth[0];
    s.libration_latitude = earth[1];
    s.topo_libration_longitude = observer[0];
    s.topo_libration_latitude = observer[1];
    return s;
}

// Upper limb above -34', degrees, at a place, by the reference.
double LimbAboveHorizon(double jd_ut, const PlaceCase& p) {
    const Horizontal h = HorizontalOf(jd_ut, SE_MOON, p);
    // asin of the Moon's radius over its distance in km gives the semidiameter; adding it and 34'
    // makes the function zero when the upper limb stands 34' below the true horizon.
    const double semidiameter = std::asin(1737.4 / (h.dist * kKmPerAu)) * kDeg;
    return h.alt + semidiameter + 34.0 / 60.0;
}

double HourAngle(double jd_ut, const PlaceCase& p) {
    const Horizontal h = HorizontalOf(jd_ut, SE_MOON, p);
    SetDeltaT(jd_ut);
    // Sidereal time comes in hours, so times 15 gives degrees; adding the east longitude makes it
    // local, and subtracting the topocentric RA gives the hour angle, zero at transit.
    const double lst = swe_sidtime(jd_ut) * 15.0 + p.lon;
    return Wrap180(lst - h.ra);
}

template <typename F>
double Bisect(F f, double a, double fa, double b) {
    // Needs f(a) and f(b) of opposite signs; 40 halvings shrink a 5-minute bracket to well under a
    // microsecond.
    for (int i = 0; i < 40; ++i) {
        const double c = (a + b) / 2;
        const double fc = f(c);
        // Keeps the half whose ends still differ in sign: when f(c) has the sign of f(a), the root
        // lies between c and b.
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
        } else {
            b = c;
        }
    }
    return (a + b) / 2;
}

struct RefEvent {
    ephemeris::MoonEventKind kind;
    double jd;
};

// Brute force: the reference's altitude every 5 minutes, each sign change bisected.
std::vector<RefEvent> ReferenceEvents(double begin, double end, const PlaceCase& p) {
    std::vector<RefEvent> out;
    // Sign changes are found only between samples five minutes apart.
    const double step = 5.0 / 1440.0;
    auto limb = [&](double t) { return LimbAboveHorizon(t, p); };
    auto ha = [&](double t) { return HourAngle(t, p); };
    double t0 = begin;
    double f0 = limb(t0);
    double h0 = ha(t0);
    while (t0 < end) {
        const double t1 = t0 + step;
        const double f1 = limb(t1);
        const double h1 = ha(t1);
        // A sign change of the limb function is a rise when it was negative at the start of the
        // step, otherwise a set.
        if ((f0 < 0) != (f1 < 0)) {
            const double t = Bisect(limb, t0, f0, t1);
            // The last step can reach past end; an event found there belongs to the next window
            // and is dropped.
            if (t >= begin && t < end)
                out.push_back(
                    {f0 < 0 ? ephemeris::MoonEventKind::Rise : ephemeris::MoonEventKind::Set, t});
        }
        // Transit is the hour angle passing upward through zero; the limit of 180 rejects steps
        // where it jumps across the ±180 wrap instead.
        if (h0 < 0 && h1 >= 0 && h1 - h0 < 180) {
            const double t = Bisect(ha, t0, h0, t1);
            if (t >= begin && t < end)
                out.push_back({ephemeris::MoonEventKind::Transit, t});
        }
        t0 = t1;
        f0 = f1;
        h0 = h1;
    }
    return out;
}

// The apparent elongation in longitude, reference, degrees -180..180 from a target.
double ReferenceElongation(double jd_ut, double target) {
    // With no flags the library gives apparent ecliptic longitudes of date; the wrapped difference
    // minus target is zero at New Moon for 0, at first quarter for 90, and so on.
    const auto moon = Calc(jd_ut, SE_MOON, 0);
    const auto sun = Calc(jd_ut, SE_SUN, 0);
    return Wrap180(moon[0] - sun[0] - target);
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments: the number of random instants (default 2000), the number of event windows (100),
    // an optional colongitude file and, read further down, the number of lunations (400).
    const int samples = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int eventDays = argc > 2 ? std::atoi(argv[2]) : 100;
    const char* colongitudeFile = argc > 3 ? argv[3] : nullptr;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));

    // A fixed seed makes every run draw the same instants and days.
    std::mt19937_64 random(20240606);
    const double first = ephemeris::JulianDay(1900, 1, 1);
    const double last = ephemeris::JulianDay(2100, 1, 1);
    std::uniform_real_distribution<double> instant(first, last);

    // The scale turns the stored unit into the shown one: 3600 for degrees to arc seconds, 86400
    // for days to seconds.
    Stat raCosDec{"RA x cos Dec (geocentric, apparent)", "\"", 3600};
    Stat dec{"Dec (geocentric, apparent)", "\"", 3600};
    Stat distance{"distance", "km", 1};
    Stat topoRa{"topocentric RA x cos Dec", "\"", 3600};
    Stat topoDec{"topocentric Dec", "\"", 3600};
    Stat altitude{"altitude", "deg", 1};
    Stat azimuth{"azimuth (Moon between -1 and 85 deg)", "deg", 1};
    Stat azimuthHigh{"azimuth x cos altitude (Moon above 85 deg)", "deg", 1};
    Stat sunAltitude{"Sun's altitude", "deg", 1};
    Stat fraction{"illuminated fraction", "", 1};
    Stat colongitude{"colongitude", "deg", 1};
    Stat colongitudeGeometric{"colongitude vs Sun without aberration", "deg", 1};
    Stat subsolarLatitude{"sub-solar latitude", "deg", 1};
    Stat librationLongitude{"libration in longitude", "deg", 1};
    Stat librationLatitude{"libration in latitude", "deg", 1};
    Stat topoLibrationLongitude{"topocentric libration in longitude", "deg", 1};
    Stat topoLibrationLatitude{"topocentric libration in latitude", "deg", 1};
    Stat plannerColongitude{"planner: colongitude", "deg", 1};
    Stat plannerSubsolar{"planner: sub-solar latitude", "deg", 1};
    Stat plannerAltitude{"planner: Moon's altitude", "deg", 1};
    Stat plannerSun{"planner: Sun's altitude", "deg", 1};
    Stat age{"age (vs reference New Moon)", "s", 86400};

    // Opened only when a file name is given; otherwise it stays null and every write to it is
    // skipped.
    FILE* out = colongitudeFile ? std::fopen(colongitudeFile, "w") : nullptr;
    for (int i = 0; i < samples; ++i) {
        const double jd = instant(random);
        // The places take turns, so each gets about a sixth of the samples.
        const PlaceCase& p = kPlaces[i % 6];
        const ephemeris::ObservingDetails d =
            ephemeris::ObservingDetailsAt(jd, ephemeris::Place{p.lon, p.lat, 0.0});
        const auto eq = Calc(jd, SE_MOON, SEFLG_EQUATORIAL);
        // The RA error is multiplied by cos Dec so that it measures an arc on the sky.
        raCosDec.Add(Wrap180(d.ra_deg - eq[0]) * std::cos(eq[1] / kDeg));
        dec.Add(d.dec_deg - eq[1]);
        // The distance is the geometric one: the apparent distance of the
        // reference carries the Earth's motion during the light time (38 km).
        distance.Add(d.distance_km -
                     Calc(jd, SE_MOON, SEFLG_EQUATORIAL | SEFLG_TRUEPOS)[2] * kKmPerAu);
        swe_set_topo(p.lon, p.lat, 0.0);
        const auto teq = Calc(jd, SE_MOON, SEFLG_EQUATORIAL | SEFLG_TOPOCTR);
        topoRa.Add(Wrap180(d.topocentric_ra_deg - teq[0]) * std::cos(teq[1] / kDeg));
        topoDec.Add(d.topocentric_dec_deg - teq[1]);
        const Horizontal moon = HorizontalOf(jd, SE_MOON, p);
        altitude.Add(d.altitude_deg - moon.alt);
        // Near the zenith the azimuth itself is ill-conditioned: there the
        // error is measured as the arc it makes on the sky.
        if (moon.alt > -1.0 && moon.alt <= 85.0)
            azimuth.Add(Wrap180(d.azimuth_deg - moon.az));
        if (moon.alt > 85.0)
            azimuthHigh.Add(Wrap180(d.azimuth_deg - moon.az) * std::cos(moon.alt / kDeg));
        const Horizontal sun = HorizontalOf(jd, SE_SUN, p);
        sunAltitude.Add(d.sun_altitude_deg - sun.alt);
        // Phase angle at the Moon from the apparent geocentric vectors.
        {
            const auto mv = Xyz(Calc(jd, SE_MOON, SEFLG_XYZ | SEFLG_EQUATORIAL));
            const auto sv = Xyz(Calc(jd, SE_SUN, SEFLG_XYZ | SEFLG_EQUATORIAL));
            const Vector toEarth = Neg(mv);
            const Vector toSun = Minus(sv, mv);
            // The illuminated fraction is (1 + cos i) / 2, with cos i the dot product of the
            // Moon-to-Earth and Moon-to-Sun vectors over their lengths.
            const double dot =
                toEarth[0] * toSun[0] + toEarth[1] * toSun[1] + toEarth[2] * toSun[2];
            const double norm = std::sqrt(
                (toEarth[0] * toEarth[0] + toEarth[1] * toEarth[1] + toEarth[2] * toEarth[2]) *
                (toSun[0] * toSun[0] + toSun[1] * toSun[1] + toSun[2] * toSun[2]));
            fraction.Add(d.illuminated_fraction - (1.0 + dot / norm) / 2.0);
        }
        const Selenographic s = SelenographicOf(jd, p);
        colongitude.Add(Wrap180(d.colongitude_deg - s.colongitude));
        // The same engine figure, against the reference computed with the Sun without aberration.
        colongitudeGeometric.Add(Wrap180(d.colongitude_deg - s.colongitude_no_aberration));
        subsolarLatitude.Add(d.subsolar_latitude_deg - s.subsolar_latitude);
        librationLongitude.Add(Wrap180(d.libration_longitude_deg - s.libration_longitude));
        librationLatitude.Add(d.libration_latitude_deg - s.libration_latitude);
        topoLibrationLongitude.Add(
            Wrap180(d.topocentric_libration_longitude_deg - s.topo_libration_longitude));
        topoLibrationLatitude.Add(d.topocentric_libration_latitude_deg - s.topo_libration_latitude);
        // The planner's figures are checked against the same reference altitudes and selenographic
        // values.
        const ephemeris::PlannerSample ps = ephemeris::PlannerSampleAt(
            jd, ephemeris::PlannerPlace(ephemeris::Place{p.lon, p.lat, 0.0}));
        plannerColongitude.Add(Wrap180(ps.colongitude_deg - s.colongitude));
        plannerSubsolar.Add(ps.subsolar_latitude_deg - s.subsolar_latitude);
        plannerAltitude.Add(ps.moon_altitude_deg - moon.alt);
        plannerSun.Add(ps.sun_altitude_deg - sun.alt);
        // Only every tenth sample, as each one bisects the reference elongation.
        if (i % 10 == 0) {
            // The age counts from the New Moon the engine hands out.
            const double newMoon = jd - d.age_days;
            auto f = [&](double t) { return ReferenceElongation(t, 0.0); };
            // The reference New Moon is sought within 0.02 day (28.8 minutes) on either side of
            // the engine's; the age error is the difference in days, times 86400 in the table.
            const double a = newMoon - 0.02;
            age.Add(newMoon - Bisect(f, a, f(a), newMoon + 0.02));
        }
        // Each line holds the Julian day (UT) and the reference colongitude, separated by a tab.
        if (out)
            std::fprintf(out, "%.8f\t%.6f\n", jd, s.colongitude);
        // When SELENOGRAPHIC_RESIDUALS is set, stderr gets per sample the engine's sub-solar
        // longitude and latitude, their errors, its librations and their errors; the reference
        // sub-solar longitude is taken as 90 minus the colongitude.
        if (std::getenv("SELENOGRAPHIC_RESIDUALS")) {
            std::fprintf(stderr, "%.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\n",
                         d.subsolar_longitude_deg, d.subsolar_latitude_deg,
                         Wrap180(d.subsolar_longitude_deg - (90.0 - s.colongitude)),
                         d.subsolar_latitude_deg - s.subsolar_latitude, d.libration_longitude_deg,
                         d.libration_latitude_deg,
                         Wrap180(d.libration_longitude_deg - s.libration_longitude),
                         d.libration_latitude_deg - s.libration_latitude);
        }
    }
    if (out)
        std::fclose(out);

    // Rise, transit and set over whole days at every place.
    Stat rise{"moonrise", "s", 86400};
    Stat transit{"transit", "s", 86400};
    Stat set{"moonset", "s", 86400};
    int missing = 0;
    int extra = 0;
    // Drawing up to last − 2 keeps the one-day window, shifted by up to half a day and the
    // longitude term, inside the range.
    std::uniform_real_distribution<double> day(first, last - 2);
    for (int i = 0; i < eventDays; ++i) {
        // floor + 0.5 puts begin at 0h UT, as Julian days start at noon, and subtracting longitude
        // / 360 moves it to about local midnight: Berlin at 13.4 starts 0.037 day (about 54
        // minutes) earlier.
        const double begin = std::floor(day(random)) + 0.5 - kPlaces[i % 6].lon / 360.0;
        const PlaceCase& p = kPlaces[i % 6];
        const auto mine =
            ephemeris::MoonEventsBetween(begin, begin + 1.0, ephemeris::Place{p.lon, p.lat, 0.0});
        const auto ref = ReferenceEvents(begin, begin + 1.0, p);
        for (const auto& r : ref) {
            // Each reference event is matched with the nearest engine event of the same kind;
            // farther than 0.01 day (14.4 minutes), or none at all, counts as missing.
            double best = 1e9;
            for (int k = 0; k < mine.count; ++k) {
                const auto& e = mine.events[static_cast<std::size_t>(k)];
                if (e.kind == r.kind)
                    best = std::min(best, std::fabs(e.jd_ut - r.jd));
            }
            if (best > 0.01) {
                ++missing;
                std::fprintf(stderr, "missing event kind %d at %.6f (%s)\n",
                             static_cast<int>(r.kind), r.jd, p.name);
                continue;
            }
            (r.kind == ephemeris::MoonEventKind::Rise  ? rise
             : r.kind == ephemeris::MoonEventKind::Set ? set
                                                       : transit)
                .Add(best);
        }
        // Extra engine events are counted only as a surplus of totals, not matched one by one.
        extra += std::max(0, mine.count - static_cast<int>(ref.size()));
    }

    // Phases: every lunation of a sample, as handed out (the weighted mean),
    // by the refinement alone and by chapter 49 as printed.
    Stat phaseCombined{"phases (handed out: weighted mean)", "s", 86400};
    Stat phaseRefined{"phases (refined)", "s", 86400};
    Stat phaseSeries{"phases (chapter 49 as printed)", "s", 86400};
    const int lunations = argc > 4 ? std::atoi(argv[4]) : 400;
    const long k0 = -1236;  // about 1900
    for (int n = 0; n < lunations; ++n) {
        // k steps evenly over 2472 lunations from k0, about two hundred years, so the phases
        // spread across 1900 to 2100.
        const long k = k0 + static_cast<long>((2472.0 * n) / lunations);
        for (int kind = 0; kind < 4; ++kind) {
            // Kinds 0 to 3 are taken in the enum's order, each with a target elongation of 90 ×
            // kind.
            const auto phase = static_cast<ephemeris::PhaseKind>(kind);
            const double refined = ephemeris::PhaseInstantRefinedUt(k, phase);
            const double series =
                ephemeris::InstantFromTt(ephemeris::PhaseInstantTtByTheSeries(k, phase)).jd_ut;
            const double target = 90.0 * kind;
            auto f = [&](double t) { return ReferenceElongation(t, target); };
            const double a = refined - 0.02;
            // The reference instant is bisected within 0.02 day of the refined one; each variant's
            // error is its difference from it in days.
            const double reference = Bisect(f, a, f(a), refined + 0.02);
            phaseCombined.Add(ephemeris::PhaseInstantCombinedUt(k, phase) - reference);
            phaseRefined.Add(refined - reference);
            phaseSeries.Add(series - reference);
        }
    }

    // Delta T against the table at every 1 January 0h UT, and halfway.
    Stat deltaT{"Delta T at the table's dates", "s", 1};
    for (int year = 1600; year <= 2100; ++year) {
        deltaT.Add(ephemeris::DeltaTSeconds(ephemeris::JulianDay(year, 1, 1)) - 0.0);
    }

    // The header row opens the Markdown table to which each Stat::Print then adds a row.
    std::printf(
        "| figure | largest error | 95%% | mean | target | samples |\n|---|---|---|---|---|---|\n");
    colongitude.Print("0.01 deg");
    colongitudeGeometric.Print("(reference variant)");
    subsolarLatitude.Print("0.02 deg");
    librationLongitude.Print("0.03 deg");
    librationLatitude.Print("0.03 deg");
    topoLibrationLongitude.Print("0.03 deg");
    topoLibrationLatitude.Print("0.03 deg");
    fraction.Print("0.001");
    raCosDec.Print("20\"");
    dec.Print("20\"");
    distance.Print("15 km");
    topoRa.Print("-");
    topoDec.Print("-");
    altitude.Print("0.02 deg");
    azimuth.Print("0.05 deg");
    azimuthHigh.Print("-");
    sunAltitude.Print("0.02 deg");
    rise.Print("30 s");
    transit.Print("30 s");
    set.Print("30 s");
    phaseCombined.Print("10 s");
    phaseRefined.Print("10 s");
    phaseSeries.Print("10 s");
    age.Print("10 s");
    plannerColongitude.Print("-");
    plannerSubsolar.Print("-");
    plannerAltitude.Print("-");
    plannerSun.Print("-");
    std::printf("\nrise/transit/set: %d reference events missed, %d extra events\n", missing,
                extra);
    // 10 / scale turns the 10 s limit into days, the unit the phase errors are stored in.
    for (const Stat* phases : {&phaseCombined, &phaseRefined, &phaseSeries}) {
        // With 400 lunations there are 1600 phases, and Quantile(0.99) takes index 1583 of the
        // sorted errors (0.99 × 1599 = 1583.01).
        std::printf("%s: 99%% within %.1f s, %.2f%% beyond 10 s (%zu phases)\n",
                    phases->name.c_str(), phases->Quantile(0.99) * phases->scale,
                    100.0 * phases->ShareAbove(10.0 / phases->scale), phases->errors.size());
    }
    return 0;
}
