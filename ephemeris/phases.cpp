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
constexpr double kFirstMeanNewMoon = 2451550.09766;  // JDE, lunation 0 (2000 January 6)
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The periodic terms move a phase by less than 0.88 day from its mean
// instant (their amplitudes add up to that with E as large as it gets back to
// JD 0), and the refinement moves it by less than 20 s: a day bounds both.
constexpr double kLargestDistanceFromMean = 1.0;

// The refinement is applied from the year 0 to 4000, where it stays within a
// minute of the series. Further away the two theories part by hours (their
// polynomials in T diverge), and the series alone is handed out.
constexpr double kCombinedCenturies = 20.0;

// The weight of the series' instant in the combined one. Two estimates whose
// errors are nearly independent (correlation 0.10) are best weighted by the
// inverse of their variances, allowing for the correlation: with the standard
// deviations measured against a JPL-based ephemeris over 1900-2100, 4.7 s for
// the series and 5.4 s for the refinement, that weight is 0.57 (0.58 from the
// 20th century alone, 0.57 from the 21st).
constexpr double kSeriesWeight = 0.57;

// Instants between about 4700 BC and 22000 AD: the lunation numbers stay
// small integers there (the theory itself is meant for some centuries).
bool IsInPhaseRange(double jd_ut) {
    return jd_ut > 0.0 && jd_ut < 1e7;
}

// The mean phase of eq. 49.1 (JDE) at a lunation number k that includes
// the kind's quarter; t = k / 1236.85.
double MeanPhaseTt(double k, double t) {
    const double t2 = t * t;
    return kFirstMeanNewMoon + kSynodicMonth * k + 0.00015437 * t2 - 0.000000150 * t2 * t +
           0.00000000073 * t2 * t2;
}

double MeanPhaseTt(long lunation, PhaseKind kind) {
    const double k = static_cast<double>(lunation) + 0.25 * static_cast<double>(kind);
    return MeanPhaseTt(k, k / 1236.85);
}

// The first lunation whose mean phase of a kind falls after an instant (TT).
long FirstLunationWithMeanPhaseAfter(double jd_tt, PhaseKind kind) {
    const double quarter = 0.25 * static_cast<double>(kind);
    auto lunation =
        static_cast<long>(std::floor((jd_tt - kFirstMeanNewMoon) / kSynodicMonth - quarter) + 1.0);
    // The terms in T^2 and beyond shift the mean phase from the linear
    // estimate by a fraction of a day near 2000 and by days at the ends of
    // the range: a step or two settles it.
    while (MeanPhaseTt(lunation, kind) <= jd_tt) {
        ++lunation;
    }
    while (MeanPhaseTt(lunation - 1, kind) > jd_tt) {
        --lunation;
    }
    return lunation;
}

template <std::size_t N>
double PeriodicSum(const std::array<detail::PhaseTerm, N>& terms,
                   const ArgumentMultiples& multiples, double e, bool cosine) {
    double sum = 0.0;
    for (const auto& term : terms) {
        const SinCos argument = multiples.Of(0, term.kM, term.kMp, term.kF, term.kOm);
        const double factor = term.e_power == 2 ? e * e : (term.e_power == 1 ? e : 1.0);
        sum += term.coef * factor * (cosine ? argument.cos : argument.sin);
    }
    return sum;
}

// The chapter 49 instant and one Newton step on the apparent elongation in
// longitude of the chapter 47 Moon from the chapter 25 Sun, both TT. The
// nutation is the same for both bodies and drops out. From the year 0 to
// 4000 the step starts within a minute of the root, and the elongation's
// second derivative (0.006 radian per day squared at most) leaves it within
// a millisecond.
struct PhaseEstimates {
    double series_tt = 0.0;
    double refined_tt = 0.0;
};

PhaseEstimates EstimatesOf(long lunation, PhaseKind kind) {
    PhaseEstimates estimates;
    estimates.series_tt = PhaseInstantTtByTheSeries(lunation, kind);
    const double t = (estimates.series_tt - kJ2000) / kDaysPerJulianCentury;
    const FundamentalArguments arguments = FundamentalArgumentsAt(t);
    const LongitudeAndRate moon = MoonLongitudeAndRate(arguments, ArgumentMultiples(arguments));
    const LongitudeAndRate sun = SunLongitudeAndRate(t);
    const double target = 0.5 * kPi * static_cast<double>(kind);
    const double error = std::remainder(moon.longitude - sun.longitude - target, kTwoPi);
    estimates.refined_tt = estimates.series_tt - error / (moon.rate - sun.rate);
    return estimates;
}

double CombinedTt(long lunation, PhaseKind kind) {
    const double k = static_cast<double>(lunation) + 0.25 * static_cast<double>(kind);
    if (std::fabs(k / 1236.85) > kCombinedCenturies) {
        return PhaseInstantTtByTheSeries(lunation, kind);
    }
    const PhaseEstimates estimates = EstimatesOf(lunation, kind);
    return kSeriesWeight * estimates.series_tt + (1.0 - kSeriesWeight) * estimates.refined_tt;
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
    const double jde = MeanPhaseTt(k, t);
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    FundamentalArguments arguments;
    arguments.M = RadiansOfDegrees(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    arguments.Mp = RadiansOfDegrees(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 -
                                    0.000000058 * t4);
    arguments.F = RadiansOfDegrees(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 +
                                   0.000000011 * t4);
    arguments.Omega =
        RadiansOfDegrees(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    // The terms' arguments from one sine and cosine of each angle.
    const ArgumentMultiples multiples(arguments);

    double correction = 0.0;
    switch (kind) {
        case PhaseKind::NewMoon:
            correction = PeriodicSum(detail::kNewMoonTerms, multiples, e, false);
            break;
        case PhaseKind::FullMoon:
            correction = PeriodicSum(detail::kFullMoonTerms, multiples, e, false);
            break;
        case PhaseKind::FirstQuarter:
        case PhaseKind::LastQuarter: {
            const double w = PeriodicSum(detail::kQuarterW, multiples, e, true);
            correction = PeriodicSum(detail::kQuarterTerms, multiples, e, false) +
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

double PhaseInstantUt(long lunation, PhaseKind kind) {
    return InstantFromTt(PhaseInstantTtByTheSeries(lunation, kind)).jd_ut;
}

double PhaseInstantRefinedUt(long lunation, PhaseKind kind) {
    return InstantFromTt(EstimatesOf(lunation, kind).refined_tt).jd_ut;
}

double PhaseInstantCombinedUt(long lunation, PhaseKind kind) {
    return InstantFromTt(CombinedTt(lunation, kind)).jd_ut;
}

std::array<PhaseEvent, 4> NextPhases(double jd_ut) {
    std::array<PhaseEvent, 4> events{};
    for (int kind = 0; kind < 4; ++kind) {
        events[static_cast<std::size_t>(kind)] = {static_cast<PhaseKind>(kind), kNaN};
    }
    if (!IsInPhaseRange(jd_ut)) {
        return events;
    }
    const double jdTt = InstantFromUt(jd_ut).jd_tt;
    for (auto& event : events) {
        // Every earlier lunation's phase falls at least a day before its mean
        // instant's bound, so this one is the next unless it fell at or
        // before the instant; then the one after is a month later.
        const long lunation =
            FirstLunationWithMeanPhaseAfter(jdTt - kLargestDistanceFromMean, event.kind);
        event.jd_ut = PhaseInstantCombinedUt(lunation, event.kind);
        if (event.jd_ut <= jd_ut) {
            event.jd_ut = PhaseInstantCombinedUt(lunation + 1, event.kind);
        }
    }
    std::sort(events.begin(), events.end(),
              [](const PhaseEvent& a, const PhaseEvent& b) { return a.jd_ut < b.jd_ut; });
    return events;
}

double PreviousNewMoonUt(double jd_ut) {
    if (!IsInPhaseRange(jd_ut)) {
        return kNaN;
    }
    const double jdTt = InstantFromUt(jd_ut).jd_tt;
    const long lunation =
        FirstLunationWithMeanPhaseAfter(jdTt + kLargestDistanceFromMean, PhaseKind::NewMoon) - 1;
    const double instant = PhaseInstantCombinedUt(lunation, PhaseKind::NewMoon);
    return instant <= jd_ut ? instant : PhaseInstantCombinedUt(lunation - 1, PhaseKind::NewMoon);
}

}  // namespace ephemeris
