// Measures the window's moonrise and moonset (astro::MoonriseMoonset, the
// truncated engine with its refinement, scan and codes) against the Swiss
// Ephemeris with its JPL-based files: on random UT days at fixed places (two
// beyond 65 degrees) and at random places up to 72 degrees, the first rise
// and the first set of each UT day by a brute-force scan of the reference's
// altitude, compared field by field.
//
// Built and run by scripts/accuracy/measure-rise-set.sh; never linked into
// the program. Usage: rise_set_rule FIELDS_PER_BLOCK [SEED] [--list]
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "astro/rise_set.h"
#include "datetime/calendar.h"

namespace {

constexpr double kDeg = 57.29577951308232;
constexpr double kKmPerAu = 149597870.7;
constexpr double kMoonRadiusKm = 1737.4;
constexpr double kJulianDayOfDayZero = 2305447.5;

// A field is right when the reference agrees on whether the event happens
// that UT day and, when it does, the times differ by less than this.
constexpr double kAgreementSeconds = 300.0;

struct Place {
    const char* name;
    double lon;
    double lat;
};

const Place kPlaces[] = {
    {"Berlin", 13.4, 52.5},        {"Sydney", 151.2, -33.9}, {"Quito", -78.5, -0.2},
    {"Los Angeles", -118.2, 34.1}, {"Tromso", 18.96, 69.65}, {"Rothera", -68.13, -67.57},
};

// The Moon's upper limb above the true horizon lowered by 34' of refraction,
// degrees, topocentric, at a UT Julian Day.
double LimbAboveHorizon(double jdUt, double lon, double lat) {
    swe_set_topo(lon, lat, 0.0);
    double eq[6];
    char err[256];
    if (swe_calc_ut(jdUt, SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, eq, err) < 0) {
        std::fprintf(stderr, "swe: %s\n", err);
        std::exit(1);
    }
    double geopos[3] = {lon, lat, 0.0};
    double xin[3] = {eq[0], eq[1], eq[2]};
    double xaz[3];
    swe_azalt(jdUt, SE_EQU2HOR, geopos, 0.0, 0.0, xin, xaz);
    const double semidiameter = std::asin(kMoonRadiusKm / (eq[2] * kKmPerAu)) * kDeg;
    return xaz[1] + semidiameter + 34.0 / 60.0;
}

// The first rise and first set in [begin, begin + 1 day), in seconds after
// begin: the reference's altitude every 5 minutes, each sign change halved
// to well below a second.
struct DayEvents {
    std::optional<double> rise;
    std::optional<double> set;
};

DayEvents ReferenceEvents(double begin, double lon, double lat) {
    constexpr int kSteps = 288;
    DayEvents events;
    double t0 = begin;
    double f0 = LimbAboveHorizon(t0, lon, lat);
    for (int k = 1; k <= kSteps; ++k) {
        const double t1 = begin + static_cast<double>(k) / kSteps;
        const double f1 = LimbAboveHorizon(t1, lon, lat);
        const bool rising = f0 < 0.0 && f1 >= 0.0;
        const bool setting = f0 >= 0.0 && f1 < 0.0;
        if ((rising && !events.rise) || (setting && !events.set)) {
            double a = t0;
            double b = t1;
            for (int i = 0; i < 30; ++i) {
                const double c = (a + b) / 2.0;
                if ((LimbAboveHorizon(c, lon, lat) < 0.0) == (f0 < 0.0)) {
                    a = c;
                } else {
                    b = c;
                }
            }
            const double seconds = ((a + b) / 2.0 - begin) * 86400.0;
            if (seconds < 86400.0) {
                (rising ? events.rise : events.set) = seconds;
            }
        }
        t0 = t1;
        f0 = f1;
    }
    return events;
}

struct Tally {
    int fields = 0;
    int right = 0;
    int bothNone = 0;
    int timeMissing = 0;              // the reference has the event, the rule a code
    int timeInvented = 0;             // the rule has a time, the reference no event
    int timeOff = 0;                  // both have times more than kAgreementSeconds apart
    std::vector<double> differences;  // |rule - reference| where both have a time

    void Add(std::int32_t field, const std::optional<double>& reference, bool list,
             const char* what) {
        ++fields;
        bool ok = false;
        if (field < 0 && !reference) {
            ++bothNone;
            ok = true;
        } else if (field < 0) {
            ++timeMissing;
        } else if (!reference) {
            ++timeInvented;
        } else {
            const double difference = std::fabs(field - *reference);
            differences.push_back(difference);
            ok = difference < kAgreementSeconds;
            if (!ok) {
                ++timeOff;
            }
        }
        right += ok ? 1 : 0;
        if (!ok && list) {
            std::printf("  wrong: %s rule %d reference %s\n", what, field,
                        reference ? std::to_string(*reference).c_str() : "none");
        }
    }

    double Quantile(double q) const {
        if (differences.empty()) {
            return 0.0;
        }
        std::vector<double> sorted = differences;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
    }

    void Print(const char* title) const {
        std::printf("| %s | %d | %d (%.2f%%) | %d | %d | %d | %d | %.0f s | %.0f s | %.0f s |\n",
                    title, fields, right, 100.0 * right / fields, bothNone, timeMissing,
                    timeInvented, timeOff, Quantile(0.5), Quantile(0.95), Quantile(1.0));
    }
};

void Measure(const char* title, int count, std::mt19937& random, bool randomPlaces, bool list) {
    const datetime::DayNumber first = datetime::DMYToDayNumber(1, 1, 1990);
    const datetime::DayNumber last = datetime::DMYToDayNumber(31, 12, 2025);
    std::uniform_int_distribution<datetime::DayNumber> days(first, last);
    std::uniform_real_distribution<double> longitudes(-180.0, 180.0);
    std::uniform_real_distribution<double> latitudes(-72.0, 72.0);
    Tally rise;
    Tally set;
    for (int i = 0; i < count; ++i) {
        const datetime::DayNumber day = days(random);
        Place place = kPlaces[i % 6];
        if (randomPlaces) {
            place = {"random", longitudes(random), latitudes(random)};
        }
        const astro::RiseSetTimes rule = astro::MoonriseMoonset(day, place.lon, place.lat);
        const DayEvents reference =
            ReferenceEvents(day + kJulianDayOfDayZero, place.lon, place.lat);
        char what[160];
        std::snprintf(what, sizeof what, "day %d %s (%.3f, %.3f) rise", day, place.name, place.lon,
                      place.lat);
        rise.Add(rule.Rise, reference.rise, list, what);
        std::strcpy(what + std::strlen(what) - 4, "set");
        set.Add(rule.Set, reference.set, list, what);
    }
    std::string riseTitle = std::string(title) + ", moonrise";
    std::string setTitle = std::string(title) + ", moonset";
    rise.Print(riseTitle.c_str());
    set.Print(setTitle.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 720;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20260101u;
    const bool list = argc > 3 && std::strcmp(argv[3], "--list") == 0;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    std::mt19937 random(seed);
    std::printf(
        "| fields | count | right | both none | reference event, rule none | rule time, no "
        "reference event | times > %.0f s apart | median | 95%% | largest |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n",
        kAgreementSeconds);
    Measure("six places (two beyond 65 deg)", count, random, false, list);
    Measure("random places to 72 deg", count, random, true, list);
    swe_close();
    return 0;
}
