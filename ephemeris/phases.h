// The instants of the Moon's principal phases. Meeus, Astronomical
// Algorithms, 2nd ed., chapter 49: the mean phase (eq. 49.1), the periodic
// terms, the quarter correction W and the fourteen planetary corrections,
// every term as printed; the result is in TT (a Julian Ephemeris Day), and
// Delta T is subtracted for UT.
// The instants handed out combine two estimates whose errors are nearly
// independent (correlation 0.1): the series, and the instant when the
// apparent longitudes of the chapter 47 Moon and the chapter 25 Sun differ
// by 0, 90, 180 or 270 degrees. Both errors are the truncation of their
// series: fitted on the series' own arguments, no row of the tables needs a
// correction larger than the terms the tables leave out (3 s of time, 1" of
// longitude), so the two are weighted by the inverse of their measured
// variances (scripts/accuracy/harmonics.cpp).
// Accuracy, every phase 1900-2100 against a JPL-based ephemeris (DE431):
//   the weighted mean, handed out: 13.8 s at most, 95% within 7.5 s, 99%
//     within 9.8 s, 0.9% of the phases beyond 10 s, 3.0 s on average;
//   the series as printed: 18.6 s at most, 95% within 9.7 s, 4.5% beyond 10 s;
//   the refinement alone: 29.3 s at most, 95% within 10.5 s, 6.2% beyond
//     10 s (the chapter 47 longitude is off by up to 18", rms 2.7").
#pragma once

#include <array>

namespace ephemeris {

enum class PhaseKind { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// "New Moon", "First Quarter", "Full Moon", "Last Quarter".
const char* PhaseName(PhaseKind kind);

// Chapter 49 as printed: the instant (Julian Ephemeris Day, TT) of the phase
// of lunation k (k = 0 is the New Moon of 2000 January 6; the kind adds 0,
// 0.25, 0.5 or 0.75 to k).
double PhaseInstantTtByTheSeries(long lunation, PhaseKind kind);

// The chapter 49 instant as printed, in UT (Julian Day).
double PhaseInstantUt(long lunation, PhaseKind kind);

// The chapter 49 instant refined by solving for the apparent elongation in
// longitude with the chapter 47 Moon and the chapter 25 Sun (one Newton step,
// within a millisecond of the root from the year 0 to 4000); Julian Day, UT.
double PhaseInstantRefinedUt(long lunation, PhaseKind kind);

// The instant NextPhases and PreviousNewMoonUt hand out: the weighted mean
// of the two above (0.57 the series, 0.43 the refinement) from the year 0 to
// 4000; further away, where the two theories part by hours, the series
// alone. Julian Day, UT.
double PhaseInstantCombinedUt(long lunation, PhaseKind kind);

struct PhaseEvent {
    PhaseKind kind = PhaseKind::NewMoon;
    double jd_ut = 0.0;
};

// The next New Moon, First Quarter, Full Moon and Last Quarter strictly after
// an instant (Julian Day, UT), in time order. Outside Julian Days 0 to 1e7
// the instants are NaN.
std::array<PhaseEvent, 4> NextPhases(double jd_ut);

// The last New Moon at or before an instant, Julian Day, UT: what the Moon's
// age counts from. NaN outside Julian Days 0 to 1e7.
double PreviousNewMoonUt(double jd_ut);

}  // namespace ephemeris
