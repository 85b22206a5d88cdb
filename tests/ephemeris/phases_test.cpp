// The principal phases: known instants of a JPL-based ephemeris, the choice
// of the next and the previous phase against a brute-force search, and the
// Newton step against the elongation it solves for.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/phases.h"
#include "ephemeris/sun_position.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

struct KnownPhase {
    long lunation;
    PhaseKind kind;
    double jd_tt;  // the reference instant, TT
};

// Phases where the series and the refinement disagree the most over
// 1900-2100 (by 19 to 36 s), two of each kind, with their instants by
// DE431 (the Swiss Ephemeris with its JPL-based files, solved for the
// apparent elongation by scripts/accuracy/harmonics.cpp).
constexpr KnownPhase kKnownPhases[] = {
    {-427, PhaseKind::NewMoon, 2438940.703436},     {257, PhaseKind::NewMoon, 2459139.314030},
    {754, PhaseKind::FirstQuarter, 2473823.896040}, {531, PhaseKind::FirstQuarter, 2467238.519989},
    {-448, PhaseKind::FullMoon, 2438335.080378},    {-2, PhaseKind::FullMoon, 2451505.794947},
    {102, PhaseKind::LastQuarter, 2454585.092534},  {-10, PhaseKind::LastQuarter, 2451277.619201},
};

TEST(Phases, CombinedInstantsMeetAJplBasedEphemerisWhereTheirPartsDisagree) {
    for (const KnownPhase& known : kKnownPhases) {
        SCOPED_TRACE(testing::Message()
                     << "lunation " << known.lunation << ", " << PhaseName(known.kind));
        const double reference = InstantFromTt(known.jd_tt).jd_ut;
        const double series = PhaseInstantUt(known.lunation, known.kind) - reference;
        const double refined = PhaseInstantRefinedUt(known.lunation, known.kind) - reference;
        const double combined = PhaseInstantCombinedUt(known.lunation, known.kind) - reference;
        EXPECT_GT(std::fabs(series - refined), 19.0 * kSecond);
        EXPECT_LT(std::fabs(combined), 10.0 * kSecond);
        EXPECT_LT(std::fabs(combined), std::max(std::fabs(series), std::fabs(refined)));
    }
}

// The apparent elongation in longitude of the chapter 47 Moon from the
// chapter 25 Sun at a UT instant, radians, less a target, in -pi..pi.
double ElongationFrom(double jd_ut, double target) {
    const double t = InstantFromUt(jd_ut).t;
    const FundamentalArguments arguments = FundamentalArgumentsAt(t);
    const EclipticPosition moon = MoonEclipticPosition(arguments, ArgumentMultiples(arguments));
    return std::remainder(moon.longitude - SunEclipticPosition(t).longitude - target, kTwoPi);
}

TEST(Phases, OneNewtonStepSolvesTheElongationToAMillisecond) {
    // The elongation grows by 0.0025" in a millisecond at the slowest.
    const double tolerance = 0.0025 * kRadiansPerArcsecond;
    for (long lunation = -4000; lunation <= 24000; lunation += 997) {
        for (int kind = 0; kind < 4; ++kind) {
            const double refined = PhaseInstantRefinedUt(lunation, static_cast<PhaseKind>(kind));
            SCOPED_TRACE(testing::Message() << "lunation " << lunation << ", kind " << kind);
            EXPECT_LT(std::fabs(ElongationFrom(refined, 0.5 * kPi * kind)), tolerance);
        }
    }
}

// By brute force: the first combined instant of a kind after jd_ut among the
// lunations around it.
double NextByBruteForce(double jd_ut, PhaseKind kind) {
    const auto around = static_cast<long>(std::floor((jd_ut - 2451550.0) / 29.530588861));
    double best = HUGE_VAL;
    for (long lunation = around - 3; lunation <= around + 3; ++lunation) {
        const double instant = PhaseInstantCombinedUt(lunation, kind);
        if (instant > jd_ut && instant < best) {
            best = instant;
        }
    }
    return best;
}

double PreviousNewMoonByBruteForce(double jd_ut) {
    const auto around = static_cast<long>(std::floor((jd_ut - 2451550.0) / 29.530588861));
    double best = -HUGE_VAL;
    for (long lunation = around - 3; lunation <= around + 3; ++lunation) {
        const double instant = PhaseInstantCombinedUt(lunation, PhaseKind::NewMoon);
        if (instant <= jd_ut && instant > best) {
            best = instant;
        }
    }
    return best;
}

void ExpectSameAsBruteForce(double jd_ut) {
    SCOPED_TRACE(testing::Message() << "JD " << std::fixed << jd_ut);
    const auto phases = NextPhases(jd_ut);
    for (std::size_t i = 0; i < phases.size(); ++i) {
        EXPECT_EQ(phases[i].jd_ut, NextByBruteForce(jd_ut, phases[i].kind));
        if (i > 0) {
            EXPECT_LT(phases[i - 1].jd_ut, phases[i].jd_ut);
        }
    }
    EXPECT_EQ(PreviousNewMoonUt(jd_ut), PreviousNewMoonByBruteForce(jd_ut));
}

// The mean phase of equation 49.1, UT.
double MeanPhaseUt(long lunation, PhaseKind kind) {
    const double k = static_cast<double>(lunation) + 0.25 * static_cast<double>(kind);
    const double t = k / 1236.85;
    return InstantFromTt(2451550.09766 + 29.530588861 * k + 0.00015437 * t * t).jd_ut;
}

TEST(Phases, NextAndPreviousAgreeWithABruteForceSearch) {
    // Instants at random over 1600-3999, and the hardest ones: at each phase
    // itself and a millisecond to either side, and a day from its mean
    // instant, where the estimate of the lunation turns.
    std::mt19937_64 random(49);
    std::uniform_real_distribution<double> instant(JulianDay(1600, 1, 1), JulianDay(4000, 1, 1));
    for (int i = 0; i < 100; ++i) {
        ExpectSameAsBruteForce(instant(random));
    }
    // And over the whole range the engine takes, where the refinement is
    // left out beyond the years 0 to 4000.
    std::uniform_real_distribution<double> anyInstant(1.0, 9.99e6);
    for (int i = 0; i < 30; ++i) {
        ExpectSameAsBruteForce(anyInstant(random));
    }
    for (const double jd : {JulianDay(0, 1, 1) - 1e-3 * kSecond, JulianDay(4000, 1, 1)}) {
        ExpectSameAsBruteForce(jd);
    }
    for (long lunation = -4500; lunation <= 24000; lunation += 2999) {
        for (int kind = 0; kind < 4; ++kind) {
            const auto phase = static_cast<PhaseKind>(kind);
            const double at = PhaseInstantCombinedUt(lunation, phase);
            for (double offset : {-1e-3 * kSecond, 0.0, 1e-3 * kSecond}) {
                ExpectSameAsBruteForce(at + offset);
            }
            const double mean = MeanPhaseUt(lunation, phase);
            for (double offset : {-1.0, 1.0, -0.9, 0.9}) {
                ExpectSameAsBruteForce(mean + offset - 1e-3 * kSecond);
                ExpectSameAsBruteForce(mean + offset + 1e-3 * kSecond);
            }
        }
    }
    // At a phase itself: the next of its kind is a month on, and a New Moon
    // is its own previous one.
    const double newMoon = PhaseInstantCombinedUt(300, PhaseKind::NewMoon);
    EXPECT_EQ(NextPhases(newMoon)[3].jd_ut, PhaseInstantCombinedUt(301, PhaseKind::NewMoon));
    EXPECT_EQ(PreviousNewMoonUt(newMoon), newMoon);
}

TEST(Phases, FarInstantsStillGiveEveryKindInOrder) {
    for (double jd : {1.0, 1000.5, 9.99e6}) {
        SCOPED_TRACE(testing::Message() << "JD " << jd);
        const auto phases = NextPhases(jd);
        for (std::size_t i = 0; i < phases.size(); ++i) {
            EXPECT_GT(phases[i].jd_ut, jd);
            EXPECT_LT(phases[i].jd_ut, jd + 29.6);
        }
        EXPECT_LE(PreviousNewMoonUt(jd), jd);
        EXPECT_GT(PreviousNewMoonUt(jd), jd - 29.6);
    }
    EXPECT_TRUE(std::isnan(NextPhases(0.0)[0].jd_ut));
    EXPECT_TRUE(std::isnan(PreviousNewMoonUt(-HUGE_VAL)));
}

}  // namespace
}  // namespace ephemeris
