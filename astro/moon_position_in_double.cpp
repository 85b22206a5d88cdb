// MoonPosition with the periodic series summed in double. Everything else is
// shared with MoonPosition: the time argument and the mean arguments (the
// same doubles), and from the series' results on the very same long double
// code (lunar::MoonWithoutPhaseFrom, SunDirectionOf, PhaseFrom and
// solar::SunCoordinatesFromSeries). So the two paths differ only by the
// rounding of the sums, which the bound below follows through to the
// printed figures.
//
// The bound. u = 2^-53 is the relative rounding of one double operation
// (long double operations round 2^11 times finer; one more u per quantity
// covers them). The C library's sin and cos of a double are within 2u of
// the true value, its sinl and cosl far closer.
//
// 1. Sun (VSOP87 terms A cos(B + C tau), |tau| <= 0.41 for 1600..3999). The
//    argument B + C tau, from B and C rounded to doubles, differs from the
//    long double one by at most 4u (|B| + |C| tau) (two roundings of the
//    constants, one of the product, one of the sum); the cosine adds 3u, the
//    product with A (an integer, exact in a double) u |A|. The n terms are
//    summed with at most n u sum|A| more. Each series Sk is then combined as
//    (S0 + S1 tau + S2 tau^2 + S3 tau^3) 1e-8 with at most 10 u M more, M
//    the bound of the combination's terms. This gives the differences dL,
//    dB (radians) and dR (AU). From there both paths compute the same long
//    double function of (L, B, R): the rectangular X, Y, Z move by at most
//    R (dL + dB) + dR, R <= 1.0168, plus the rounding of the casts (2u each).
//    The Sun's RA = atan2(Y, X) moves by at most (dX + dY) / rho, where rho
//    = sqrt(X^2 + Y^2) >= 0.983 cos 23.5 deg > 0.9 AU; the guard of
//    ArcTangent2 (|X| < 5e-12 gives the limit pi/2 or 3pi/2) puts each path
//    at most 5e-12 / 0.89 < 6e-12 rad from the true direction. The Sun's Dec
//    = asin(Z / R) moves by at most 1.1 (dZ + 0.41 dR) / 0.983.
// 2. Moon (terms c E^|m| sin or cos of d D + m M + m' M' + f F). D, M, M', F
//    are the same doubles in [0, 2pi) on both paths. The long double path
//    takes sinl and cosl of each argument (its rounding, far below u, is
//    the one more u above). The double path takes cos and sin of D, M, M'
//    and F once, each within 2u, so each point (cos X, sin X) lies within
//    3u of e^iX; the row's point e^i(dD + mM + m'M' + fF) is the product of
//    the powers of these points, every power and every product one complex
//    multiplication of points of length at most 1 + 3u, each rounding by at
//    most 4u of the product's length (a factor (1, 0), for a multiplier 0,
//    is exact). With N = |d| + |m| + |m'| + |f| base points and at most
//    N - 1 multiplications, the row's sine and cosine lie within 7u N (8u N
//    with the second-order terms) of the true ones. The weight c E^|m| (E
//    <= 1.0102 over the range) and the product add 3u |c| E^|m|. The
//    additive terms take sin of their argument (at most P = 4pi, 8u P of
//    rounding, 3u for the sine). The n terms of a sum add at most n u
//    sum|weights|. Lambda = L' + Sum_l / 1e6 / K and beta = Sum_b / 1e6 / K
//    (K = 57.29577951308232) take three roundings each on the double path
//    and one on the long double path.
// 3. From lambda and beta both paths compute RA and Dec by the same long
//    double code. X = cos lambda and Y = sin lambda cos eps - tan beta sin
//    eps move by at most dLambda + 2u and dLambda + 0.4 dBeta + 5u;
//    sqrt(X^2 + Y^2) >= cos eps - tan 5.3 deg sin eps > 0.85, so RA moves by
//    at most (dX + dY) / 0.85, plus 6e-12 rad for the guard of each path.
//    Dec = asin(x) with |x| <= 0.5 moves by at most 1.155 (dBeta + 0.4
//    dLambda + 2u). Every angle then takes a few roundings of the casts to
//    double and to degrees: at most 8u 360 degrees on both paths together.
// 4. The phase. cos psi = sin ds sin d + cos ds cos d cos(as - a) moves by
//    at most the sum of the four angles' moves (radians) plus 2u, and the
//    magnitude of Phase = (1 - cos psi) / 2 by half that plus 2u. The sign
//    (waning when RA - Sun's RA, moved into 0..360, is 180 or more) is the
//    same on both paths when neither RA is within its bound of 0 or 360 and
//    their difference is more than both bounds away from 0, 180 and 360.
//
// DoublePathBounds() works these sums out over the very tables the series
// use; the static_assert below keeps the declared bounds at least four times
// the computed ones (the largest, the Sun's RA, comes to about 2e-9 degrees).
#include "astro/moon_position_in_double.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <numbers>

#include "astro/degree_factor.h"
#include "astro/elp_moon_terms.h"
#include "astro/lunar_arguments.h"
#include "astro/phase_class.h"
#include "astro/sine_and_cosine.h"
#include "astro/sky_text.h"
#include "astro/sun_position.h"
#include "astro/vsop87_earth_terms.h"

namespace astro {

namespace {

constexpr double kU = 0x1p-53;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegrees = static_cast<double>(kDegreesPerRadian);
// |tau| (Julian millennia from J2000.0) over 1 January 1600 .. 31 December 3999.
constexpr double kTauMax = 0.41;
// The largest eccentricity factor E over the range (T >= -4.01).
constexpr double kEMax = 1.0102;

// ---- The Sun's series in double ----

struct DoubleEarthTerm {
    double A;
    double B;
    double C;
};

template <std::size_t N>
constexpr std::array<DoubleEarthTerm, N> InDouble(const std::array<vsop87::EarthTerm, N>& series) {
    std::array<DoubleEarthTerm, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        result[i] = {static_cast<double>(series[i].A), static_cast<double>(series[i].B),
                     static_cast<double>(series[i].C)};
    }
    return result;
}

constexpr auto kL0 = InDouble(vsop87::kEarthL0);
constexpr auto kL1 = InDouble(vsop87::kEarthL1);
constexpr auto kL2 = InDouble(vsop87::kEarthL2);
constexpr auto kL3 = InDouble(vsop87::kEarthL3);
constexpr auto kB0 = InDouble(vsop87::kEarthB0);
constexpr auto kB1 = InDouble(vsop87::kEarthB1);
constexpr auto kB2 = InDouble(vsop87::kEarthB2);
constexpr auto kB3 = InDouble(vsop87::kEarthB3);
constexpr auto kR0 = InDouble(vsop87::kEarthR0);
constexpr auto kR1 = InDouble(vsop87::kEarthR1);
constexpr auto kR2 = InDouble(vsop87::kEarthR2);

template <std::size_t N>
double SumSeries(const std::array<DoubleEarthTerm, N>& series, double tau) {
    double sum = 0.0;
    for (const DoubleEarthTerm& term : series) {
        sum += term.A * std::cos(term.B + term.C * tau);
    }
    return sum;
}

void SunInDouble(DayStamp stamp, SunCoordinates& result) {
    // tau exactly as SunPosition forms it.
    const double jd = JulianDayOfStamp(stamp);
    const double tau = static_cast<double>((static_cast<long double>(jd) - 2451545.0L) / 365250.0L);
    const double tau2 = tau * tau;
    const double tau3 = tau2 * tau;
    const double l = (SumSeries(kL0, tau) + SumSeries(kL1, tau) * tau + SumSeries(kL2, tau) * tau2 +
                      SumSeries(kL3, tau) * tau3) *
                     1e-8;
    const double b = (SumSeries(kB0, tau) + SumSeries(kB1, tau) * tau + SumSeries(kB2, tau) * tau2 +
                      SumSeries(kB3, tau) * tau3) *
                     1e-8;
    const double r =
        (SumSeries(kR0, tau) + SumSeries(kR1, tau) * tau + SumSeries(kR2, tau) * tau2) * 1e-8;
    solar::SunCoordinatesFromSeries(l, b, r, result);
}

// ---- The Moon's series in double ----

// A point on the unit circle, cos x + i sin x, and the product of two.
struct UnitPoint {
    double Cos;
    double Sin;
};

UnitPoint Times(const UnitPoint& a, const UnitPoint& b) {
    return {a.Cos * b.Cos - a.Sin * b.Sin, a.Cos * b.Sin + a.Sin * b.Cos};
}

// The points of k x for k = -4..4, from cos x and sin x by multiplication;
// the negative ones mirrored (exact).
class MultiplesOf {
  public:
    explicit MultiplesOf(double x) {
        UnitPoint one{1.0, 0.0};
        SineAndCosine(x, one.Sin, one.Cos);
        At(0) = {1.0, 0.0};
        At(1) = one;
        for (int k = 2; k <= kMost; ++k) {
            At(k) = Times(At(k - 1), one);
        }
        for (int k = 1; k <= kMost; ++k) {
            At(-k) = {At(k).Cos, -At(k).Sin};
        }
    }
    const UnitPoint& operator[](int k) const { return points_[Slot(k)]; }

    // The largest multiplier of an argument in the tables.
    static constexpr int kMost = 4;

  private:
    static std::size_t Slot(int k) { return static_cast<std::size_t>(kMost + k); }
    UnitPoint& At(int k) { return points_[Slot(k)]; }

    std::array<UnitPoint, 2 * kMost + 1> points_{};
};

constexpr bool MultipliersWithinReach() {
    auto within = [](int v) { return v >= -MultiplesOf::kMost && v <= MultiplesOf::kMost; };
    for (const elp::LongitudeDistanceTerm& t : elp::kTable47A) {
        if (!within(t.D) || !within(t.M) || !within(t.Mp) || !within(t.F)) {
            return false;
        }
    }
    for (const elp::LatitudeTerm& t : elp::kTable47B) {
        if (!within(t.D) || !within(t.M) || !within(t.Mp) || !within(t.F)) {
            return false;
        }
    }
    return true;
}
static_assert(MultipliersWithinReach());

double Weight(int coefficient, int m, double e, double e2) {
    switch (std::abs(m)) {
        case 1:
            return coefficient * e;
        case 2:
            return coefficient * e2;
        default:
            return coefficient;
    }
}

lunar::EclipticRadians EclipticInDouble(DayStamp stamp) {
    const lunar::MeanArguments a = lunar::MeanArgumentsAt(lunar::CenturyPowersOf(stamp));
    const double e = a.E;
    const double e2 = e * e;
    const MultiplesOf d(a.D);
    const MultiplesOf m(a.M);
    const MultiplesOf mp(a.Mp);
    const MultiplesOf f(a.F);
    auto point = [&](int kd, int km, int kmp, int kf) {
        return Times(Times(Times(d[kd], m[km]), mp[kmp]), f[kf]);
    };
    double sumL = 0.0;
    double sumR = 0.0;
    double sumB = 0.0;
    for (std::size_t row = 0; row < elp::kTable47A.size(); ++row) {
        const elp::LongitudeDistanceTerm& term = elp::kTable47A[row];
        const UnitPoint p = point(term.D, term.M, term.Mp, term.F);
        if (row < elp::kLongitudeRowsUsed) {
            sumL += Weight(term.SigmaL, term.M, e, e2) * p.Sin;
        }
        sumR += Weight(term.SigmaR, term.M, e, e2) * p.Cos;
    }
    for (std::size_t row = 0; row < elp::kLatitudeRowsUsed; ++row) {
        const elp::LatitudeTerm& term = elp::kTable47B[row];
        sumB += Weight(term.SigmaB, term.M, e, e2) * point(term.D, term.M, term.Mp, term.F).Sin;
    }
    sumL += 3958.0 * std::sin(a.A1) + 1962.0 * std::sin(a.Lp - a.F) + 318.0 * std::sin(a.A2);
    sumB += -2235.0 * std::sin(a.Lp) + 382.0 * std::sin(a.A3) + 175.0 * std::sin(a.A1 - a.F) +
            175.0 * std::sin(a.A1 + a.F) + 127.0 * std::sin(a.Lp - a.Mp) -
            115.0 * std::sin(a.Lp + a.Mp);
    return {a.Lp + sumL / 1e6 / kDegrees, sumB / 1e6 / kDegrees, 385000.56 + sumR / 1000.0};
}

// ---- The bound, worked out over the tables ----

constexpr double Abs(double x) {
    return x < 0.0 ? -x : x;
}

// The difference of one Sun series between the paths, and the bound of its
// value, in 1e-8 units.
struct SeriesBound {
    double Difference;
    double Magnitude;
};

template <std::size_t N>
constexpr SeriesBound SunSeriesBound(const std::array<vsop87::EarthTerm, N>& series) {
    double difference = 0.0;
    double magnitude = 0.0;
    for (const vsop87::EarthTerm& term : series) {
        const double a = Abs(static_cast<double>(term.A));
        const double argument =
            Abs(static_cast<double>(term.B)) + Abs(static_cast<double>(term.C)) * kTauMax;
        difference += a * (4.0 * kU * argument + 4.0 * kU);
        magnitude += a;
    }
    difference += static_cast<double>(N) * kU * magnitude;
    return {difference, magnitude};
}

// The difference of (S0 + S1 tau + S2 tau^2 + S3 tau^3) 1e-8, radians or AU.
constexpr double CombinedBound(std::initializer_list<SeriesBound> series) {
    double difference = 0.0;
    double magnitude = 0.0;
    double power = 1.0;
    for (const SeriesBound& s : series) {
        difference += s.Difference * power;
        magnitude += s.Magnitude * power;
        power *= kTauMax;
    }
    return (difference + 10.0 * kU * magnitude) * 1e-8 + kU * magnitude * 1e-8;
}

// The difference of one Moon sum, in its units (1e-6 degree or 1e-3 km).
struct MoonSumBound {
    double Difference = 0.0;
    double Weights = 0.0;
    int Terms = 0;
    // A row of the tables: its point a product of N = `multipliers` points.
    constexpr void AddRow(int coefficient, int multipliers) {
        Add(coefficient, 8.0 * kU * multipliers);
    }
    // An additive term: the sine of an argument of `multipliers` angles.
    constexpr void AddSine(int coefficient, int multipliers) {
        Add(coefficient, 8.0 * kU * kTwoPi * multipliers + 3.0 * kU);
    }
    constexpr void Add(int coefficient, double functionError) {
        const double weight = Abs(coefficient) * kEMax * kEMax;
        Difference += weight * (functionError + 3.0 * kU);
        Weights += weight;
        ++Terms;
    }
    constexpr double Total() const { return Difference + Terms * kU * Weights; }
};

constexpr int Multipliers(int d, int m, int mp, int f) {
    return (d < 0 ? -d : d) + (m < 0 ? -m : m) + (mp < 0 ? -mp : mp) + (f < 0 ? -f : f);
}

struct Bounds {
    double MoonRA;    // degrees
    double MoonDec;   // degrees
    double SunRA;     // degrees
    double SunDec;    // degrees
    double Phase;     // magnitude of the fraction
    double Parallax;  // degrees
};

constexpr Bounds DoublePathBounds() {
    // 1. The Sun.
    const double dL =
        CombinedBound({SunSeriesBound(vsop87::kEarthL0), SunSeriesBound(vsop87::kEarthL1),
                       SunSeriesBound(vsop87::kEarthL2), SunSeriesBound(vsop87::kEarthL3)});
    const double dB =
        CombinedBound({SunSeriesBound(vsop87::kEarthB0), SunSeriesBound(vsop87::kEarthB1),
                       SunSeriesBound(vsop87::kEarthB2), SunSeriesBound(vsop87::kEarthB3)});
    const double dR =
        CombinedBound({SunSeriesBound(vsop87::kEarthR0), SunSeriesBound(vsop87::kEarthR1),
                       SunSeriesBound(vsop87::kEarthR2)});
    const double dXYZ = 1.0168 * (dL + dB) + dR + 2.0 * kU * 1.02;
    const double sunRA = (2.0 * dXYZ / 0.9 + 12e-12) * kDegrees + 8.0 * kU * 360.0;
    const double sunDec = 1.1 * (dXYZ + 0.41 * dR) / 0.983 * kDegrees + 8.0 * kU * 360.0;

    // 2. The Moon's sums.
    MoonSumBound l;
    MoonSumBound r;
    MoonSumBound b;
    for (std::size_t row = 0; row < elp::kTable47A.size(); ++row) {
        const elp::LongitudeDistanceTerm& t = elp::kTable47A[row];
        if (row < elp::kLongitudeRowsUsed) {
            l.AddRow(t.SigmaL, Multipliers(t.D, t.M, t.Mp, t.F));
        }
        r.AddRow(t.SigmaR, Multipliers(t.D, t.M, t.Mp, t.F));
    }
    for (std::size_t row = 0; row < elp::kLatitudeRowsUsed; ++row) {
        const elp::LatitudeTerm& t = elp::kTable47B[row];
        b.AddRow(t.SigmaB, Multipliers(t.D, t.M, t.Mp, t.F));
    }
    for (const int c : {3958, 1962, 318}) {
        l.AddSine(c, 2);
    }
    for (const int c : {-2235, 382, 175, 175, 127, -115}) {
        b.AddSine(c, 2);
    }
    // Lambda <= 2pi + 0.16 and |beta| <= 0.1 radians; the sums <= 0.16 rad.
    const double dLambda = l.Total() / 1e6 / kDegrees + 4.0 * kU * 6.5;
    const double dBeta = b.Total() / 1e6 / kDegrees + 4.0 * kU * 0.2;

    // 3. RA and Dec.
    const double dX = dLambda + 2.0 * kU;
    const double dY = dLambda + 0.4 * dBeta + 5.0 * kU;
    const double moonRA = ((dX + dY) / 0.85 + 12e-12) * kDegrees + 8.0 * kU * 360.0;
    const double moonDec = 1.155 * (dBeta + 0.4 * dLambda + 2.0 * kU) * kDegrees + 8.0 * kU * 360.0;

    // The distance 385000.56 + sum / 1000 km takes two roundings on the
    // double path and one on the long double path (the Moon stays beyond
    // 350,000 km). Both paths take the parallax asin(6378.14 / distance)
    // by the same long double code: it moves by at most 6378.14 dDistance /
    // 350000^2 times the slope of asin (below 1.001 up to 1.1 degrees),
    // plus the rounding of the argument and of the result in degrees.
    const double dDistance = r.Total() / 1000.0 + 3.0 * kU * 420000.0;
    const double parallax =
        (6378.14 * dDistance / (350000.0 * 350000.0) * 1.001 + 2.0 * kU * 0.02) * kDegrees +
        8.0 * kU * 2.0;

    // 4. The phase, from the declared angle bounds.
    const double dCosPsi = 4.0 * kDoublePathAngleBound / kDegrees + 2.0 * kU;
    const double phase = dCosPsi / 2.0 + 2.0 * kU;
    return {moonRA, moonDec, sunRA, sunDec, phase, parallax};
}

constexpr Bounds kComputed = DoublePathBounds();
static_assert(4.0 * kComputed.MoonRA <= kDoublePathAngleBound);
static_assert(4.0 * kComputed.MoonDec <= kDoublePathAngleBound);
static_assert(4.0 * kComputed.SunRA <= kDoublePathAngleBound);
static_assert(4.0 * kComputed.SunDec <= kDoublePathAngleBound);
static_assert(kComputed.Phase <= kDoublePathPhaseBound);
static_assert(4.0 * kComputed.Parallax <= kDoublePathParallaxBound);

// The same digits on both sides of an interval [x - b, x + b] inside the
// domain mean the same digits, so the same text, throughout: the digits of
// the right ascension (hours, then rounded minutes) never go back as the
// angle grows on 0..360, those of the declination (whole degrees, rounded
// minutes, and whether |x| < 10) never go back as |x| grows on each side of
// 0, and PhaseClassOf is constant on intervals.
bool RightAscensionSettled(double ra, double b) {
    return ra - b >= 0.0 && ra + b < 360.0 &&
           RightAscensionDigitsOf(ra - b) == RightAscensionDigitsOf(ra + b);
}

bool DeclinationSettled(double dec, double b) {
    const bool oneSide = dec - b >= 0.0 || dec + b < 0.0;
    return oneSide && DeclinationDigitsOf(dec - b) == DeclinationDigitsOf(dec + b);
}

}  // namespace

DoublePathPosition MoonPositionInDouble(DayStamp stamp) {
    SunCoordinates sun;
    SunInDouble(stamp, sun);
    DoublePathPosition result;
    lunar::MoonWithoutPhaseFrom(EclipticInDouble(stamp), result.Moon);
    const lunar::SunDirection direction = lunar::SunDirectionOf(sun);
    lunar::PhaseFrom(direction, result.Moon);
    result.SunRA = direction.RA;
    return result;
}

void MoonPositionWithoutPhaseInDouble(DayStamp stamp, SkyPosition& result) {
    lunar::MoonWithoutPhaseFrom(EclipticInDouble(stamp), result);
}

bool PrintedFiguresSettled(const DoublePathPosition& position, double angleBound,
                           double phaseBound) {
    const SkyPosition& moon = position.Moon;
    if (!RightAscensionSettled(moon.RA, angleBound) || !DeclinationSettled(moon.Dec, angleBound)) {
        return false;
    }
    // Waxing or waning: no wrap of either right ascension, and their
    // difference clear of 0, 180 and 360 by both bounds.
    const double sunRA = position.SunRA;
    if (!(sunRA - angleBound >= 0.0 && sunRA + angleBound < 360.0)) {
        return false;
    }
    double lead = moon.RA - sunRA;
    if (lead < 0.0) {
        lead += 360.0;
    }
    const double leadBound = 2.0 * angleBound;
    if (!(lead > leadBound && std::fabs(lead - 180.0) > leadBound && lead < 360.0 - leadBound)) {
        return false;
    }
    // The phase class of the magnitude moved by its bound, with the sign
    // settled above.
    const double sign = lead >= 180.0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(moon.Phase);
    return PhaseClassOf(sign * (magnitude - phaseBound)) ==
           PhaseClassOf(sign * (magnitude + phaseBound));
}

void MoonPositionForTexts(DayStamp stamp, SkyPosition& result) {
    MoonPositionForTexts(stamp, result, kDoublePathAngleBound, kDoublePathPhaseBound);
}

void MoonPositionForTexts(DayStamp stamp, SkyPosition& result, double angleBound,
                          double phaseBound) {
    if (IsValidDayStamp(stamp)) {
        const DoublePathPosition fast = MoonPositionInDouble(stamp);
        if (PrintedFiguresSettled(fast, angleBound, phaseBound)) {
            result = fast.Moon;
            return;
        }
    }
    MoonPosition(stamp, result);
}

}  // namespace astro
