// The instants of the Moon's principal phases. Meeus, Astronomical
// Algorithms, 2nd ed., chapter 49: the mean phase (eq. 49.1), the periodic
// terms, the quarter correction W and the fourteen planetary corrections,
// every term as printed; the result is in TT (a Julian Ephemeris Day), and
// Delta T is subtracted for UT.
// Accuracy, every phase 1900-2100 against a JPL-based ephemeris in TT: 18.6 s
// at most, 95% within 9.7 s, 3.8 s on average. Refining each instant to the
// moment when the apparent longitudes of the chapter 47 Moon and the
// chapter 25 Sun differ by 0, 90, 180 or 270 degrees does worse (29 s at
// most: the chapter 47 longitude is off by up to 18"), so the series'
// instants are the ones handed out; the refinement stays for comparison.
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
// within a millisecond of the root); Julian Day, UT.
double PhaseInstantRefinedUt(long lunation, PhaseKind kind);

// The instant NextPhases and PreviousNewMoonUt hand out: the weighted mean
// of the two above (0.57 the series, 0.43 the refinement); Julian Day, UT.
double PhaseInstantCombinedUt(long lunation, PhaseKind kind);

struct PhaseEvent {
    PhaseKind kind = PhaseKind::NewMoon;
    double jd_ut = 0.0;
};

// The next New Moon, First Quarter, Full Moon and Last Quarter strictly after
// an instant (Julian Day, UT), in time order. Outside Julian Days 0 to 1e7
// the instants are NaN.
std::array<PhaseEvent, 4> NextPhases(double jd_ut);

// The last New Moon at or before an instant, Julian Day, UT: what the Moon's age counts from. NaN
// outside Julian Days 0 to 1e7.
double PreviousNewMoonUt(double jd_ut);

}  // namespace ephemeris
