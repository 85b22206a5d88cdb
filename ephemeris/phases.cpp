// The instants of the principal phases; see phases.h.
#include "ephemeris/phases.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ephemeris/angles.h"
#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/phase_terms.h"
#include "ephemeris/sun_position.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {

namespace {

constexpr double kSynodicMonth = 29.530588861;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Instants between about 4700 BC and 22000 AD: the lunation numbers stay
// small integers there (the theory itself is meant for some centuries).
bool IsInPhaseRange(double jd_ut) {
    return jd_ut > 0.0 && jd_ut < 1e7;
}

// A lunation number two lunations before an instant, counted from the New
// Moon of 2000 January 6.
long LunationBefore(double jd_ut) {
    return static_cast<long>(std::floor((jd_ut - 2451550.1) / kSynodicMonth)) - 2;
}

template <std::size_t N>
double PeriodicSum(const std::array<detail::PhaseTerm, N>& terms, double e, double m, double mp,
                   double f, double om, bool cosine) {
    double sum = 0.0;
    for (const auto& term : terms) {
        const double argument = term.kM * m + term.kMp * mp + term.kF * f + term.kOm * om;
        const double factor = term.e_power == 2 ? e * e : (term.e_power == 1 ? e : 1.0);
        sum += term.coef * factor * (cosine ? std::cos(argument) : std::sin(argument));
    }
    return sum;
}

// The apparent elongation in longitude of the Moon from the Sun at a TT
// instant, radians 0..2 pi. The nutation is the same for both and drops out.
double ElongationInLongitude(double jd_tt) {
    const double t = (jd_tt - kJ2000) / kDaysPerJulianCentury;
    const FundamentalArguments arguments = FundamentalArgumentsAt(t);
    const ArgumentMultiples multiples(arguments);
    const EclipticPosition moon = MoonEclipticPosition(arguments, multiples);
    const EclipticPosition sun = SunEclipticPosition(t);
    return ReducedRadians(moon.longitude - sun.longitude);
}

}  // namespace

const char* PhaseName(PhaseKind kind) {
    switch (kind) {
        case PhaseKind::NewMoon:
            return "New Moon";
        case PhaseKind::FirstQuarter:
            return "First Quarter";
        case PhaseKind::FullMoon:
            return "Full Moon";
        case PhaseKind::LastQuarter:
            return "Last Quarter";
    }
    return "";
}

double PhaseInstantTtByTheSeries(long lunation, PhaseKind kind) {
    const double k = static_cast<double>(lunation) + 0.25 * static_cast<double>(kind);
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t2 * t2;
    const double jde =
        2451550.09766 + kSynodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = RadiansOfDegrees(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp = RadiansOfDegrees(201.5643 + 385.81693528 * k + 0.0107582 * t2 +
                                       0.00001238 * t3 - 0.000000058 * t4);
    const double f = RadiansOfDegrees(160.7108 + 390.67050284 * k - 0.0016118 * t2 -
                                      0.00000227 * t3 + 0.000000011 * t4);
    const double om =
        RadiansOfDegrees(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);

    double correction = 0.0;
    switch (kind) {
        case PhaseKind::NewMoon:
            correction = PeriodicSum(detail::kNewMoonTerms, e, m, mp, f, om, false);
            break;
        case PhaseKind::FullMoon:
            correction = PeriodicSum(detail::kFullMoonTerms, e, m, mp, f, om, false);
            break;
        case PhaseKind::FirstQuarter:
        case PhaseKind::LastQuarter: {
            const double w = PeriodicSum(detail::kQuarterW, e, m, mp, f, om, true);
            correction = PeriodicSum(detail::kQuarterTerms, e, m, mp, f, om, false) +
                         (kind == PhaseKind::FirstQuarter ? w : -w);
            break;
        }
    }
    for (const auto& term : detail::kAdditionalCorrections) {
        correction +=
            term.coef * std::sin(RadiansOfDegrees(term.angle0 + term.rate * k + term.t2 * t2));
    }
    return jde + correction;
}

double PhaseInstantRefinedUt(long lunation, PhaseKind kind) {
    const double target = 0.5 * kPi * static_cast<double>(kind);
    // Secant steps on the elongation, from the series' instant and one a
    // minute later; two or three steps reach a millisecond.
    double t0 = PhaseInstantTtByTheSeries(lunation, kind);
    double f0 = std::remainder(ElongationInLongitude(t0) - target, kTwoPi);
    double t1 = t0 + 1.0 / 1440.0;
    double f1 = std::remainder(ElongationInLongitude(t1) - target, kTwoPi);
    for (int step = 0; step < 4 && f1 != f0; ++step) {
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::fabs(t1 - t0) < 1e-8) {
            break;
        }
        f1 = std::remainder(ElongationInLongitude(t1) - target, kTwoPi);
    }
    return InstantFromTt(t1).jd_ut;
}

std::array<PhaseEvent, 4> NextPhases(double jd_ut) {
    std::array<PhaseEvent, 4> events{};
    for (int kind = 0; kind < 4; ++kind) {
        events[static_cast<std::size_t>(kind)] = {static_cast<PhaseKind>(kind), kNaN};
    }
    if (!IsInPhaseRange(jd_ut)) {
        return events;
    }
    for (auto& event : events) {
        long lunation = LunationBefore(jd_ut);
        double instant = PhaseInstantUt(lunation, event.kind);
        while (instant <= jd_ut) {
            instant = PhaseInstantUt(++lunation, event.kind);
        }
        event.jd_ut = instant;
    }
    std::sort(events.begin(), events.end(),
              [](const PhaseEvent& a, const PhaseEvent& b) { return a.jd_ut < b.jd_ut; });
    return events;
}

double PreviousNewMoonUt(double jd_ut) {
    if (!IsInPhaseRange(jd_ut)) {
        return kNaN;
    }
    long lunation = LunationBefore(jd_ut) + 3;
    double instant = PhaseInstantUt(lunation, PhaseKind::NewMoon);
    while (instant > jd_ut) {
        instant = PhaseInstantUt(--lunation, PhaseKind::NewMoon);
    }
    return instant;
}

double PhaseInstantUt(long lunation, PhaseKind kind) {
    return InstantFromTt(PhaseInstantTtByTheSeries(lunation, kind)).jd_ut;
}

}  // namespace ephemeris
