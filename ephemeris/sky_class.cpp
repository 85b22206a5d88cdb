// The sky class; see sky_class.h.
#include "ephemeris/sky_class.h"

namespace ephemeris {

// The tests run from the brightest class down with a strict ">", so an altitude exactly on a limit
// falls to the darker class: -6.0 fails the civil test and returns NauticalTwilight.
SkyClass SkyClassOf(double sun_altitude_deg) {
    if (sun_altitude_deg > -0.833) {
        return SkyClass::Day;
    }
    if (sun_altitude_deg > -6.0) {
        return SkyClass::CivilTwilight;
    }
    if (sun_altitude_deg > -12.0) {
        return SkyClass::NauticalTwilight;
    }
    if (sun_altitude_deg > -18.0) {
        return SkyClass::AstronomicalTwilight;
    }
    // Also a NaN altitude, which no valid instant gives.
    return SkyClass::Night;
}

const char* SkyClassName(SkyClass sky) {
    switch (sky) {
        case SkyClass::Day:
            return "day";
        case SkyClass::CivilTwilight:
            return "civil twilight";
        case SkyClass::NauticalTwilight:
            return "nautical twilight";
        case SkyClass::AstronomicalTwilight:
            return "astronomical twilight";
        case SkyClass::Night:
            return "night";
    }
    // Each enumerator returns inside the switch; this empty string is reached only by a value
    // outside them, such as one cast from an integer.
    return "";
}

}  // namespace ephemeris
