// How dark the sky is, from the Sun's true altitude (its centre, no
// refraction): day above -0.833 degrees (the Sun's upper limb on the
// horizon with standard refraction), then civil, nautical and astronomical
// twilight down to -6, -12 and -18 degrees, night below. A boundary value
// belongs to the darker class ("at or below").
#pragma once

namespace ephemeris {

enum class SkyClass { Day, CivilTwilight, NauticalTwilight, AstronomicalTwilight, Night };

SkyClass SkyClassOf(double sun_altitude_deg);

// "day", "civil twilight", "nautical twilight", "astronomical twilight", "night".
const char* SkyClassName(SkyClass sky);

}  // namespace ephemeris
