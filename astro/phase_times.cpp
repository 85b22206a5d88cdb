#include "astro/phase_times.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "astro/angle_reduction.h"
#include "astro/degree_factor.h"
#include "astro/phase_terms.h"
#include "datetime/calendar.h"

namespace astro {

namespace {

// The mean elements of one phase instant in radians, and its eccentricity
// factor, each held as a double.
struct MeanElements {
    double m;       // Sun's mean anomaly
    double mPrime;  // Moon's mean anomaly
    double f;       // Moon's argument of latitude
    double omega;   // longitude of the Moon's ascending node
    double e;       // eccentricity factor of the Earth's orbit
};

long double Argument(const phase_terms::ElementTerm& term, const MeanElements& el) {
    return term.m * static_cast<long double>(el.m) +
           term.mPrime * static_cast<long double>(el.mPrime) +
           term.f * static_cast<long double>(el.f) +
           term.omega * static_cast<long double>(el.omega);
}

long double EFactor(int power, const MeanElements& el) {
    const long double e = el.e;
    return power == 2 ? e * e : power == 1 ? e : 1.0L;
}

// The sines and cosines are taken of the argument rounded to a double: no
// term exceeds 0.63 day, so that rounding moves an instant by far less than
// a microsecond, while the long double functions cost twenty times as much.
// The sums are carried in long double.
long double Sine(long double radians) {
    return std::sin(static_cast<double>(radians));
}
long double Cosine(long double radians) {
    return std::cos(static_cast<double>(radians));
}

// Sum of coef * E^p * sin(argument), days.
long double SineSum(std::span<const phase_terms::ElementTerm> terms, const MeanElements& el) {
    long double sum = 0.0L;
    for (const auto& term : terms) {
        sum += term.coef * EFactor(term.ePower, el) * Sine(Argument(term, el));
    }
    return sum;
}

// Sum of coef * E^p * cos(argument), days.
long double CosineSum(std::span<const phase_terms::ElementTerm> terms, const MeanElements& el) {
    long double sum = 0.0L;
    for (const auto& term : terms) {
        sum += term.coef * EFactor(term.ePower, el) * Cosine(Argument(term, el));
    }
    return sum;
}

// Which phase a lunation number kp stands for, from its fractional part;
// false when it is none of the four.
bool PhaseOfLunationNumber(double kp, PhaseKind& kind) {
    const double f = static_cast<double>(ReduceToOneTurn(kp, 1.0L));
    if (f < 0.01) {
        kind = pkNewMoon;
    } else if (std::fabs(f - 0.25) < 0.01) {
        kind = pkFirstQuarter;
    } else if (std::fabs(f - 0.5) < 0.01) {
        kind = pkFullMoon;
    } else if (std::fabs(f - 0.75) < 0.01) {
        kind = pkLastQuarter;
    } else {
        return false;
    }
    return true;
}

// The Julian Day of the phase `kind` with lunation number kp (Meeus
// chapter 49): mean phase, periodic terms, additional corrections and, for
// the quarters, W. The dynamical instant is taken as Universal Time.
double PhaseInstant(double kp, PhaseKind kind) {
    const long double k = kp;
    // Julian centuries from J2000.0, 1236.85 lunations each (eq. 49.3).
    const double t = static_cast<double>(k / 1236.85L);
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t2 * t2;

    const double mDeg =
        static_cast<double>(2.5534L + 29.1053569L * k - 0.0000218L * t2 - 0.00000011L * t3);
    const double mPrimeDeg = static_cast<double>(201.5643L + 385.81693528L * k + 0.0107438L * t2 +
                                                 0.00001239L * t3 - 0.000000058L * t4);
    const double fDeg = static_cast<double>(160.7108L + 390.67050274L * k - 0.0016341L * t2 -
                                            0.00000227L * t3 + 0.000000011L * t4);
    const double omegaDeg =
        static_cast<double>(124.7746L - 1.5637558L * k + 0.0020691L * t2 + 0.00000215L * t3);
    const double e = static_cast<double>(1.0L - 0.002516L * t - 0.0000074L * t2);
    const MeanElements el{ReducedRadiansOfDegrees(mDeg), ReducedRadiansOfDegrees(mPrimeDeg),
                          ReducedRadiansOfDegrees(fDeg), ReducedRadiansOfDegrees(omegaDeg), e};

    // The mean phase, eq. 49.1: the mean New Moon of 6 January 2000 (k = 0)
    // and the mean synodic month.
    const double meanPhase =
        static_cast<double>(2451550.09765L + 29.530588853L * k + 0.0001337L * t2 -
                            0.00000015L * t3 + 0.00000000073L * t4);

    long double periodic = 0.0L;
    switch (kind) {
        case pkNewMoon:
            periodic = SineSum(phase_terms::kNewMoon, el);
            break;
        case pkFullMoon:
            periodic = SineSum(phase_terms::kFullMoon, el);
            break;
        case pkFirstQuarter:
        case pkLastQuarter:
            periodic = SineSum(phase_terms::kQuarter, el);
            break;
    }

    long double instant = (meanPhase + periodic) + AdditionalCorrections(kp, t2);
    if (kind == pkFirstQuarter) {
        instant += CosineSum(phase_terms::kQuarterW, el);
    } else if (kind == pkLastQuarter) {
        instant -= CosineSum(phase_terms::kQuarterW, el);
    }
    return static_cast<double>(instant);
}

}  // namespace

// Sum of the fourteen planetary corrections A1..A14 (Meeus chapter 49), in
// days; kp is the phase's lunation number and t2 the square of T = kp /
// 1236.85. The angles (degrees) go into radians without reduction.
double AdditionalCorrections(double kp, double t2) {
    long double sum = 0.0L;
    for (const auto& term : phase_terms::kAdditional) {
        const long double degrees = term.angle0 + term.rate * static_cast<long double>(kp) +
                                    term.t2 * static_cast<long double>(t2);
        sum += term.coef * Sine(degrees / kDegreesPerRadian);
    }
    return static_cast<double>(sum);
}

// Julian Days of New Moon, First Quarter, Full Moon and Last Quarter of
// lunation k (Meeus chapter 49); the phase of each instant follows from the
// fractional part of k + 0.25 i.
LunationInstants LunationPhases(double k) {
    LunationInstants result;
    for (int i = 0; i < 4; ++i) {
        const double kp = k + 0.25 * i;
        PhaseKind kind{};
        if (!PhaseOfLunationNumber(kp, kind)) {
            continue;
        }
        const double instant = PhaseInstant(kp, kind);
        switch (kind) {
            case pkNewMoon:
                result.NewMoon = instant;
                break;
            case pkFirstQuarter:
                result.FirstQuarter = instant;
                break;
            case pkFullMoon:
                result.FullMoon = instant;
                break;
            case pkLastQuarter:
                result.LastQuarter = instant;
                break;
        }
    }
    return result;
}

// The last lunation whose mean New Moon lies before the start of `year`
// (Meeus chapter 49, k = (year - 2000) * 12.3685), a whole-valued double.
double FirstLunationOfYear(int year) {
    double k0 = std::trunc(((year - 0.05) - 2000.0) * 12.3685);
    if (2000.0 + k0 / 12.3685 > year) {
        k0 -= 1.0;
    }
    return k0;
}

// Lunations k0 .. k0 + 13 of the calendar year of `day`.
YearLunationTable YearLunations(DayNumber day) {
    const double k0 = FirstLunationOfYear(datetime::DayNumberToDMY(day).Year);
    YearLunationTable table;
    for (std::size_t n = 0; n < table.size(); ++n) {
        table[n] = LunationPhases(k0 + static_cast<double>(n));
    }
    return table;
}

namespace {

// Seconds after midnight of a Julian Day, whose fraction counts from noon;
// truncated, not rounded.
DaySeconds SecondsOfJulianDay(double jd) {
    const long double fraction = SignedFraction(jd);
    auto secs = static_cast<DaySeconds>((fraction + 0.5L) * 86400.0L);
    if (secs >= datetime::kSecondsPerDay) {
        secs -= datetime::kSecondsPerDay;
    }
    return secs;
}

// The month rule for one kind: of the lunations at indices month - 1, month
// and month + 1 of the year's table (lunation numbers k0 + index), the
// instants whose civil date falls in the month. Only these three instants
// are computed; each is the one the table holds, since the table's entry of
// `kind` at index n is PhaseInstant(k0 + n + kind / 4, kind).
EventPair PhaseTimesOfMonth(double k0, int month, PhaseKind kind) {
    EventPair result;
    DayStamp* const entries[] = {&result.First, &result.Second};
    int filled = 0;
    for (int index = month - 1; index <= month + 1 && filled < 2; ++index) {
        const double kp = (k0 + static_cast<double>(index)) + 0.25 * static_cast<int>(kind);
        const double jd = PhaseInstant(kp, kind);
        const DayNumber dn = datetime::JulianDateToDayNumber(jd, true);
        if (datetime::DayNumberToDMY(dn).Month != month) {
            continue;
        }
        *entries[filled++] = DayStamp{dn, SecondsOfJulianDay(jd)};
    }
    return result;
}

}  // namespace

// The UT instants of one phase whose civil date falls in the calendar month
// of `day`, taken from the lunations around that month (Meeus chapter 49).
// A day outside 0..876581 gives the empty pair.
EventPair PhaseTimesInMonth(DayNumber day, PhaseKind kind) {
    if (day < 0 || day > datetime::kLastDay) {
        return {};
    }
    const datetime::CalendarDate date = datetime::DayNumberToDMY(day);
    return PhaseTimesOfMonth(FirstLunationOfYear(date.Year), date.Month, kind);
}

MonthPhaseTimes PhaseTimesOfAllKindsInMonth(DayNumber day) {
    if (day < 0 || day > datetime::kLastDay) {
        return {};
    }
    const datetime::CalendarDate date = datetime::DayNumberToDMY(day);
    const double k0 = FirstLunationOfYear(date.Year);
    return {PhaseTimesOfMonth(k0, date.Month, pkNewMoon),
            PhaseTimesOfMonth(k0, date.Month, pkFirstQuarter),
            PhaseTimesOfMonth(k0, date.Month, pkFullMoon),
            PhaseTimesOfMonth(k0, date.Month, pkLastQuarter)};
}

EventPair NewMoonTimes(DayNumber day) {
    return PhaseTimesInMonth(day, pkNewMoon);
}
EventPair FirstQuarterTimes(DayNumber day) {
    return PhaseTimesInMonth(day, pkFirstQuarter);
}
EventPair FullMoonTimes(DayNumber day) {
    return PhaseTimesInMonth(day, pkFullMoon);
}
EventPair LastQuarterTimes(DayNumber day) {
    return PhaseTimesInMonth(day, pkLastQuarter);
}

}  // namespace astro
