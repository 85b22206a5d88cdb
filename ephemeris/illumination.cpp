// The Moon's illumination; see illumination.h.
#include "ephemeris/illumination.h"

#include <cmath>

#include "ephemeris/angles.h"

namespace ephemeris {

Illumination IlluminationOf(const EquatorialPosition& moon, const EquatorialPosition& sun) {
    const SinCos d = SinCosOf(moon.declination);
    const SinCos d0 = SinCosOf(sun.declination);
    // The cosine rule on the sphere, from both declinations and the difference of right ascension,
    // gives cos psi.
    const double cosPsi =
        d0.sin * d.sin + d0.cos * d.cos * std::cos(sun.right_ascension - moon.right_ascension);
    Illumination result;
    result.elongation = SafeAcos(cosPsi);
    const double sinPsi = std::sin(result.elongation);
    // The phase angle comes from the triangle Earth–Moon–Sun, so both distances must be in the
    // same unit. Example: psi = 90°, Sun 1.496e8 km, Moon 384400 km gives i ≈ 89.85° and k ≈
    // 0.5013.
    result.phase_angle = std::atan2(sun.distance * sinPsi, moon.distance - sun.distance * cosPsi);
    result.illuminated_fraction = (1.0 + std::cos(result.phase_angle)) / 2.0;
    return result;
}

double BrightLimbAngle(const EquatorialPosition& moon, const EquatorialPosition& sun) {
    const SinCos d = SinCosOf(moon.declination);
    const SinCos d0 = SinCosOf(sun.declination);
    const SinCos da = SinCosOf(sun.right_ascension - moon.right_ascension);
    // Equation 48.5. atan2 returns -pi..pi, and ReducedRadians maps that into 0..2 pi.
    return ReducedRadians(std::atan2(d0.cos * da.sin, d0.sin * d.cos - d0.cos * d.sin * da.cos));
}

}  // namespace ephemeris
