// Nutation and obliquity; see nutation.h.
#include "ephemeris/nutation.h"

#include "ephemeris/nutation_terms.h"

namespace ephemeris {

namespace {

// The coefficients of table 22.A are in units of 0.0001".
constexpr double kRadiansPerTenThousandthArcsecond = kRadiansPerArcsecond * 1e-4;

}  // namespace

double MeanObliquity(double t) {
    // At t = 0 the mean obliquity is 23°26'21.448", about 23.43929°. The cubic term matters only
    // far from J2000.0.
    const double arcseconds = 21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t;
    return (23.0 + 26.0 / 60.0) * kRadiansPerDegree + arcseconds * kRadiansPerArcsecond;
}

Nutation NutationAt(double t, const ArgumentMultiples& multiples) {
    double psi = 0.0;
    double eps = 0.0;
    for (const auto& term : detail::kNutationTerms) {
        // Every multiplier of the table must lie within the ranges of ArgumentMultiples. The Omega
        // multiplier can be at most 2 in size.
        const SinCos arg = multiples.Of(term.d, term.m, term.mp, term.f, term.om);
        // Each coefficient varies linearly in t. Delta psi sums sines and delta epsilon sums
        // cosines of the same argument.
        psi += (term.psi + term.psi_t * t) * arg.sin;
        eps += (term.eps + term.eps_t * t) * arg.cos;
    }
    Nutation n;
    n.delta_psi = psi * kRadiansPerTenThousandthArcsecond;
    n.delta_epsilon = eps * kRadiansPerTenThousandthArcsecond;
    n.mean_obliquity = MeanObliquity(t);
    n.true_obliquity = n.mean_obliquity + n.delta_epsilon;
    return n;
}

Nutation ShortNutationAt(double t, const FundamentalArguments& a) {
    // L and L' are the mean longitudes of the Sun and the Moon.
    const double sunLongitude = RadiansOfDegrees(280.4665 + 36000.7698 * t);
    const SinCos omega = SinCosOf(a.Omega);
    const SinCos twoOmega = SinCosOf(2.0 * a.Omega);
    const SinCos twoL = SinCosOf(2.0 * sunLongitude);
    const SinCos twoLp = SinCosOf(2.0 * a.Lp);
    Nutation n;
    // The four terms of the short form, in arcseconds. At Omega = 0 and L = L' = 0, delta psi is 0
    // and delta epsilon is 9.20 + 0.57 + 0.10 - 0.09 = 9.78".
    n.delta_psi = (-17.20 * omega.sin - 1.32 * twoL.sin - 0.23 * twoLp.sin + 0.21 * twoOmega.sin) *
                  kRadiansPerArcsecond;
    n.delta_epsilon =
        (9.20 * omega.cos + 0.57 * twoL.cos + 0.10 * twoLp.cos - 0.09 * twoOmega.cos) *
        kRadiansPerArcsecond;
    n.mean_obliquity = MeanObliquity(t);
    n.true_obliquity = n.mean_obliquity + n.delta_epsilon;
    return n;
}

}  // namespace ephemeris
