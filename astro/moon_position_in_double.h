// MoonPosition's figures with the periodic series of the Moon and the Sun
// summed in double instead of long double: several times faster, within a
// proven bound of MoonPosition's own figures, and MoonPosition itself
// wherever that bound cannot settle what the window prints.
#pragma once

#include "astro/moon_position.h"

namespace astro {

// For every valid stamp, a figure of the double path lies at most this far
// from the same figure of MoonPosition (the proof is in
// moon_position_in_double.cpp, its sums checked at compile time):
inline constexpr double kDoublePathAngleBound = 1e-8;      // degrees: RA, Dec, the Sun's RA
inline constexpr double kDoublePathPhaseBound = 1e-9;      // the magnitude of Phase
inline constexpr double kDoublePathParallaxBound = 1e-11;  // degrees: the Moon's parallax

// The double path's figures of a valid stamp, and the Sun's right ascension
// (degrees) from which it judged waxing or waning. Diameter and Elongation
// are computed as well but not bounded here.
struct DoublePathPosition {
    SkyPosition Moon;
    double SunRA = 0.0;
};
DoublePathPosition MoonPositionInDouble(DayStamp stamp);

// MoonPositionWithoutPhase on the double path: RA, Dec and Parallax within
// the bounds above, Diameter unbounded, for a valid stamp.
void MoonPositionWithoutPhaseInDouble(DayStamp stamp, SkyPosition& result);

// True when every position whose RA, Dec and Sun's RA lie within
// `angleBound` degrees of the given ones, and whose fraction has a magnitude
// within `phaseBound` of the given one, shows the same RA text, the same Dec
// text, waxes or wanes alike and falls in the same PhaseClass.
bool PrintedFiguresSettled(const DoublePathPosition& position, double angleBound,
                           double phaseBound);

// The position for what the window prints of one instant: the RA and Dec
// texts and the phase class come out as from MoonPosition, bit for bit. The
// double path's figures where its bounds settle them, MoonPosition's
// otherwise. An invalid stamp gives MoonPosition's sentinel.
void MoonPositionForTexts(DayStamp stamp, SkyPosition& result);

// The same with other bounds than the proven ones, for tests of the fallback.
void MoonPositionForTexts(DayStamp stamp, SkyPosition& result, double angleBound,
                          double phaseBound);

}  // namespace astro
