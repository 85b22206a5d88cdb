// Measures the window's own engine (astro/: the truncated series, Universal
// Time used for dynamical time) against the Swiss Ephemeris with its
// JPL-based files (/usr/share/libswe/ephe), over the years of the tables,
// 1989 to 2050. The figures go into the engine's headers. Linked to libswe
// here only, never into the program.
//
// Usage: truncated_engine [SAMPLES]   prints one line per figure.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "astro/moon_position.h"
#include "astro/phase_times.h"
#include "astro/rise_set.h"
#include "astro/sun_position.h"
#include "datetime/calendar.h"

namespace {

const datetime::DayNumber kFirstDay = datetime::DMYToDayNumber(1, 1, 1989);
const datetime::DayNumber kLastDay = datetime::DMYToDayNumber(31, 12, 2050);

double Wrap180(double degrees) {
    return std::remainder(degrees, 360.0);
}

double JulianDayUt(datetime::DayStamp stamp) {
    return datetime::DayNumberToJulianDate(stamp.Day) + stamp.Secs / 86400.0;
}

// Swiss Ephemeris position of a body at a UT Julian Day (its own Delta T).
void Reference(double jdUt, int body, int flags, double out[6]) {
    char error[256];
    if (swe_calc_ut(jdUt, body, SEFLG_SWIEPH | flags, out, error) < 0) {
        std::fprintf(stderr, "swe_calc_ut: %s\n", error);
        std::exit(1);
    }
}

struct Stat {
    const char* Name;
    const char* Unit;
    std::vector<double> Errors;

    void Print() {
        std::vector<double> magnitudes;
        double sum = 0.0;
        double squares = 0.0;
        for (double e : Errors) {
            magnitudes.push_back(std::fabs(e));
            sum += e;
            squares += e * e;
        }
        std::sort(magnitudes.begin(), magnitudes.end());
        const double count = static_cast<double>(Errors.size());
        const double p95 = magnitudes[static_cast<std::size_t>(0.95 * (count - 1))];
        std::printf("%-46s mean %+7.1f  rms %6.1f  95%% %6.1f  largest %6.1f %s  (%zu)\n", Name,
                    sum / count, std::sqrt(squares / count), p95, magnitudes.back(), Unit,
                    Errors.size());
    }
};

// Apparent geocentric longitude of the Moon less the Sun's, degrees, minus
// the phase's angle, wrapped to -180..180.
double PhaseGap(double jdUt, double phaseAngle) {
    double moon[6];
    double sun[6];
    Reference(jdUt, SE_MOON, 0, moon);
    Reference(jdUt, SE_SUN, 0, sun);
    return Wrap180(moon[0] - sun[0] - phaseAngle);
}

// The UT Julian Day near `jdUt` at which the phase gap is zero (secant steps).
double PhaseInstant(double jdUt, double phaseAngle) {
    double t0 = jdUt - 0.1;
    double t1 = jdUt + 0.1;
    double f0 = PhaseGap(t0, phaseAngle);
    double f1 = PhaseGap(t1, phaseAngle);
    for (int i = 0; i < 30 && std::fabs(t1 - t0) > 1e-9; ++i) {
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = PhaseGap(t1, phaseAngle);
    }
    return t1;
}

}  // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::atoi(argv[1]) : 20000;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    std::mt19937 random(1989);
    std::uniform_int_distribution<int> anyDay(kFirstDay, kLastDay);
    std::uniform_int_distribution<int> anySecond(0, 86399);

    // The Moon's right ascension and declination against the apparent place
    // of the date (true equinox), and the Sun's geometric J2000.0 longitude.
    Stat ra{"Moon RA, apparent place (arcsec of angle)", "\"", {}};
    Stat dec{"Moon Dec, apparent place", "\"", {}};
    Stat meanRa{"Moon RA, mean equinox of date", "\"", {}};
    Stat meanDec{"Moon Dec, mean equinox of date", "\"", {}};
    Stat sun{"Sun geometric J2000.0 ecliptic longitude", "\"", {}};
    Stat fraction{"Moon illuminated fraction (thousandths)", "", {}};
    for (int i = 0; i < samples; ++i) {
        const datetime::DayStamp stamp{anyDay(random), anySecond(random)};
        const double jd = JulianDayUt(stamp);
        astro::SkyPosition moon;
        astro::MoonPosition(stamp, moon);
        double reference[6];
        Reference(jd, SE_MOON, SEFLG_EQUATORIAL, reference);
        ra.Errors.push_back(Wrap180(moon.RA - reference[0]) * 3600.0);
        dec.Errors.push_back((moon.Dec - reference[1]) * 3600.0);
        Reference(jd, SE_MOON, SEFLG_EQUATORIAL | SEFLG_NONUT, reference);
        meanRa.Errors.push_back(Wrap180(moon.RA - reference[0]) * 3600.0);
        meanDec.Errors.push_back((moon.Dec - reference[1]) * 3600.0);
        astro::SunCoordinates sunPosition;
        astro::SunPosition(stamp, sunPosition);
        Reference(jd, SE_SUN, SEFLG_J2000 | SEFLG_TRUEPOS | SEFLG_NONUT, reference);
        sun.Errors.push_back(Wrap180(sunPosition.EclipticLongitude - reference[0]) * 3600.0);
        double phenomena[20];
        char error[256];
        if (swe_pheno_ut(jd, SE_MOON, SEFLG_SWIEPH, phenomena, error) < 0) {
            std::fprintf(stderr, "swe_pheno_ut: %s\n", error);
            return 1;
        }
        fraction.Errors.push_back((std::fabs(moon.Phase) - phenomena[1]) * 1000.0);
    }
    ra.Print();
    dec.Print();
    meanRa.Print();
    meanDec.Print();
    sun.Print();
    fraction.Print();

    // Every principal phase of the years: the engine's instant less the true
    // UT instant, seconds (positive: the engine is late).
    Stat phases{"Principal phase instants", "s", {}};
    const double kAngles[4] = {0.0, 90.0, 180.0, 270.0};
    for (int year = 1989; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const datetime::DayNumber day = datetime::DMYToDayNumber(1, month, year);
            for (int kind = 0; kind < 4; ++kind) {
                const astro::EventPair pair =
                    astro::PhaseTimesInMonth(day, static_cast<astro::PhaseKind>(kind));
                for (const datetime::DayStamp& event : {pair.First, pair.Second}) {
                    if (event.Day < 0) {
                        continue;
                    }
                    const double engine = JulianDayUt(event);
                    // The engine cuts its instant to the whole second.
                    const double truth = PhaseInstant(engine, kAngles[kind]);
                    phases.Errors.push_back((engine - truth) * 86400.0 - 0.5);
                }
            }
        }
    }
    phases.Print();

    // Moonrise and moonset at five places on random days, against the
    // reference's rise and set of the upper limb with refraction.
    Stat rises{"Moonrise and moonset, 34 S to 52.5 N", "s", {}};
    Stat northern{"Moonrise and moonset, 65 N", "s", {}};
    const double kPlaces[][2] = {
        {-116.6611, 33.3936}, {13.4, 52.5}, {139.69, 35.69}, {151.2, -33.87}, {18.95, 65.0}};
    for (int i = 0; i < samples / 10; ++i) {
        const datetime::DayNumber day = anyDay(random);
        for (const auto& place : kPlaces) {
            const astro::RiseSetTimes times = astro::MoonriseMoonset(day, place[0], place[1]);
            const double start = datetime::DayNumberToJulianDate(day);
            double geo[3] = {place[0], place[1], 0.0};
            const int which[2] = {SE_CALC_RISE, SE_CALC_SET};
            const int engine[2] = {times.Rise, times.Set};
            for (int k = 0; k < 2; ++k) {
                if (engine[k] < 0) {
                    continue;
                }
                double when = 0.0;
                char error[256];
                if (swe_rise_trans(start, SE_MOON, nullptr, SEFLG_SWIEPH, which[k], geo, 1013.25,
                                   10.0, &when, error) != 0 ||
                    when >= start + 1.0) {
                    continue;  // no such event in the reference's day
                }
                const double seconds = (when - start) * 86400.0;
                const double late = engine[k] + 0.5 - seconds;
                if (std::getenv("SHOW_OUTLIERS") && std::fabs(late) > 60.0) {
                    std::printf("outlier day %d place %g %g %s engine %d reference %.0f\n", day,
                                place[0], place[1], k == 0 ? "rise" : "set", engine[k], seconds);
                }
                (std::fabs(place[1]) > 60.0 ? northern : rises).Errors.push_back(late);
            }
        }
    }
    rises.Print();
    northern.Print();
    swe_close();
    return 0;
}
