// The engine's short cuts give what the long way gives: the Earth's series
// summed over shared rates, the Moon's and the Sun's longitudes with their
// rates, the angle reduction without fmod.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "ephemeris/angles.h"
#include "ephemeris/earth_series.h"
#include "ephemeris/earth_terms.h"
#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/sun_position.h"

namespace ephemeris {
namespace {

// The series summed term by term, as printed.
template <std::size_t N>
double TermByTerm(const std::array<detail::EarthTerm, N>& terms, double tau) {
    double sum = 0.0;
    for (const auto& term : terms) {
        sum += term.A * std::cos(term.B + term.C * tau);
    }
    return sum;
}

TEST(EarthSeries, SharedRatesGiveTheTermByTermSums) {
    using namespace detail;
    // Within a century of 2000 the longitude agrees to 1e-10 radian
    // (0.00002"), the latitude to 5e-10 (0.0001") and the distance to 1e-9
    // AU; 1000 years away, all three to 1.5e-8 (0.003").
    for (const double tau : {-0.1, -0.037, 0.0, 0.0123, 0.1, -1.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "tau " << tau);
        const bool near2000 = std::fabs(tau) <= 0.1;
        const double tolerance = near2000 ? 5e-10 : 1.5e-8;
        const EarthSeries s = EarthSeriesAt(tau);
        const double l =
            TermByTerm(kEarthL0, tau) +
            tau * (TermByTerm(kEarthL1, tau) +
                   tau * (TermByTerm(kEarthL2, tau) + tau * TermByTerm(kEarthL3, tau)));
        const double b =
            TermByTerm(kEarthB0, tau) +
            tau * (TermByTerm(kEarthB1, tau) +
                   tau * (TermByTerm(kEarthB2, tau) + tau * TermByTerm(kEarthB3, tau)));
        const double r = TermByTerm(kEarthR0, tau) +
                         tau * (TermByTerm(kEarthR1, tau) + tau * TermByTerm(kEarthR2, tau));
        EXPECT_NEAR(PolynomialInTau(s.L, tau).value * 1e-8, l * 1e-8, near2000 ? 1e-10 : tolerance);
        EXPECT_NEAR(PolynomialInTau(s.B, tau).value * 1e-8, b * 1e-8, tolerance);
        EXPECT_NEAR(PolynomialInTau(s.R, tau).value * 1e-8, r * 1e-8, near2000 ? 1e-9 : tolerance);
    }
}

// d/dt of a longitude by central differences, radians per day.
template <typename Longitude>
double NumericalRate(Longitude longitude, double t) {
    const double h = 0.01 / 36525.0;  // a hundredth of a day, in centuries
    return std::remainder(longitude(t + h) - longitude(t - h), kTwoPi) / 0.02;
}

TEST(LongitudeAndRate, SameLongitudeAsThePositionAndItsDerivative) {
    for (const double t : {-4.0, -1.0, -0.31, 0.0, 0.24, 1.0, 15.0}) {
        SCOPED_TRACE(testing::Message() << "T " << t);
        const FundamentalArguments a = FundamentalArgumentsAt(t);
        const LongitudeAndRate moon = MoonLongitudeAndRate(a, ArgumentMultiples(a));
        EXPECT_NEAR(moon.longitude, MoonEclipticPosition(a, ArgumentMultiples(a)).longitude, 1e-14);
        const auto moonAt = [](double x) {
            const FundamentalArguments b = FundamentalArgumentsAt(x);
            return MoonEclipticPosition(b, ArgumentMultiples(b)).longitude;
        };
        EXPECT_NEAR(moon.rate / NumericalRate(moonAt, t), 1.0, 1e-6);

        const LongitudeAndRate sun = SunLongitudeAndRate(t);
        EXPECT_EQ(sun.longitude, SunEclipticPosition(t).longitude);
        const auto sunAt = [](double x) { return SunEclipticPosition(x).longitude; };
        EXPECT_NEAR(sun.rate / NumericalRate(sunAt, t), 1.0, 1e-5);
    }
}

// The reduction as fmod does it.
double ReducedByFmod(double degrees) {
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0.0) {
        reduced += 360.0;
    }
    return reduced >= 360.0 ? 0.0 : reduced;
}

TEST(ReducedDegrees, SameValueAsFmodToTheLastBit) {
    const auto same = [](double x) {
        const double fast = ReducedDegrees(x);
        const double slow = ReducedByFmod(x);
        // -0 from fmod comes out as +0.
        return (fast == 0.0 && slow == 0.0) || std::memcmp(&fast, &slow, sizeof fast) == 0;
    };
    for (const double x : {0.0, -0.0, 1e-300, -1e-300, 359.99999999999994, -359.99999999999994,
                           360.0, -360.0, 720.0, -1e-17, 1e15, -1e15, 1e17, -1e17, 1e300}) {
        EXPECT_TRUE(same(x)) << x;
    }
    std::mt19937_64 random(360);
    for (int i = 0; i < 200000; ++i) {
        const double mantissa = std::ldexp(static_cast<double>(random() >> 11), -53);
        const double x = std::ldexp(mantissa, static_cast<int>(random() % 70) - 20);
        const double whole =
            360.0 * static_cast<double>(static_cast<int>(random() % 200001) - 100000);
        for (const double y :
             {x, -x, whole, std::nextafter(whole, 1e300), std::nextafter(whole, -1e300)}) {
            EXPECT_TRUE(same(y)) << std::hexfloat << y;
        }
    }
    EXPECT_TRUE(std::isnan(ReducedDegrees(std::nan(""))));
    EXPECT_TRUE(std::isnan(ReducedDegrees(HUGE_VAL)));
}

}  // namespace
}  // namespace ephemeris
