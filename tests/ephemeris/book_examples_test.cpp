// The worked examples of Meeus, Astronomical Algorithms (2nd ed.), to their
// printed digits, for every chapter the precise engine follows.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/coordinates.h"
#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/illumination.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/nutation.h"
#include "ephemeris/phases.h"
#include "ephemeris/selenographic.h"
#include "ephemeris/sun_position.h"
#include "ephemeris/time_scales.h"
#include "ephemeris/topocentric.h"
#include "tests/astro/printed_value.h"

namespace ephemeris {
namespace {

using astro_test::MatchesPrinted;

double CenturiesOf(double jde) {
    return (jde - kJ2000) / kDaysPerJulianCentury;
}
double Deg(double radians) {
    return radians * kDegreesPerRadian;
}
double Arcsec(double radians) {
    return radians / kRadiansPerArcsecond;
}
// Degrees, minutes and seconds to degrees.
double Dms(double d, double m, double s) {
    return d + m / 60.0 + s / 3600.0;
}

TEST(JulianDayExamples, Chapter7) {
    EXPECT_DOUBLE_EQ(JulianDay(2000, 1, 1, 12), 2451545.0);
    EXPECT_DOUBLE_EQ(JulianDay(1957, 10, 4) + 0.81, 2436116.31);  // example 7.a
    EXPECT_DOUBLE_EQ(JulianDay(1987, 6, 19, 12), 2446966.0);
    EXPECT_DOUBLE_EQ(JulianDay(1988, 1, 27), 2447187.5);
    EXPECT_DOUBLE_EQ(JulianDay(1600, 12, 31), 2305812.5);
    EXPECT_DOUBLE_EQ(JulianDay(1600, 1, 1), 2305447.5);
    // Fields that run over are carried.
    EXPECT_DOUBLE_EQ(JulianDay(1999, 13, 1), JulianDay(2000, 1, 1));
    EXPECT_DOUBLE_EQ(JulianDay(2000, 1, 1, 25), JulianDay(2000, 1, 2, 1));
    EXPECT_EQ(CalendarYearOf(JulianDay(2024, 1, 1)), 2024);
    EXPECT_EQ(CalendarYearOf(JulianDay(2024, 1, 1) - 1e-6), 2023);
}

TEST(SiderealTimeExamples, Chapter12) {
    // Example 12.a: 1987 April 10, 0h UT: 13h10m46.3668s mean; with the
    // nutation of example 22.a, 13h10m46.1351s apparent.
    const double jd = 2446895.5;
    EXPECT_TRUE(MatchesPrinted(
        (Deg(GreenwichMeanSiderealTime(jd)) / 15.0 - 13.0 - 10.0 / 60.0) * 3600.0, "46.3668"));
    const double t = CenturiesOf(jd);
    const Nutation n = NutationAt(t, ArgumentMultiples(FundamentalArgumentsAt(t)));
    EXPECT_TRUE(MatchesPrinted(
        (Deg(GreenwichApparentSiderealTime(jd, n.delta_psi, n.true_obliquity)) / 15.0 - 13.0 -
         10.0 / 60.0) *
            3600.0,
        "46.1351"));
    // Example 12.b: 19h21m00s UT the same day: 128.7378734 degrees printed;
    // eq. 12.4 evaluated exactly gives 128.73787328.
    EXPECT_NEAR(Deg(GreenwichMeanSiderealTime(jd + (19.0 + 21.0 / 60.0) / 24.0)), 128.73787328,
                1e-7);
}

TEST(HorizontalExamples, Chapter13AndChapter14) {
    // Example 13.b: Venus from Washington, 1987 April 10, 19h21m UT, at the
    // book's hour angle; its azimuth 68.0337 counts from the south.
    const double latitude = Dms(38, 55, 17) * kRadiansPerDegree;
    const double hourAngle = 64.352133 * kRadiansPerDegree;
    const HorizontalPosition h =
        HorizontalFromEquatorial(hourAngle, -6.719892 * kRadiansPerDegree, latitude);
    EXPECT_TRUE(MatchesPrinted(Deg(h.azimuth) - 180.0, "68.0337"));
    EXPECT_TRUE(MatchesPrinted(Deg(h.altitude), "15.1249"));
    // Equation 13.1-13.4 round trip (example 13.a: Pollux).
    const EclipticAngles e =
        EclipticFromEquatorial(116.328942 * kRadiansPerDegree, 28.026183 * kRadiansPerDegree,
                               23.4392911 * kRadiansPerDegree);
    EXPECT_TRUE(MatchesPrinted(Deg(e.longitude), "113.215630"));
    EXPECT_TRUE(MatchesPrinted(Deg(e.latitude), "6.684170"));
    const EquatorialPosition back =
        EquatorialFromEcliptic(e.longitude, e.latitude, 1.0, 23.4392911 * kRadiansPerDegree);
    EXPECT_NEAR(Deg(back.right_ascension), 116.328942, 1e-9);
    EXPECT_NEAR(Deg(back.declination), 28.026183, 1e-9);
    // The parallactic angle is 0 on the meridian south of the zenith, and
    // +-90 degrees for a body on the horizon at the equator's east and west points.
    EXPECT_NEAR(ParallacticAngle(0.0, 0.1, 0.8), 0.0, 1e-15);
    EXPECT_NEAR(Deg(ParallacticAngle(kPi / 2.0, 0.0, 0.0)), 90.0, 1e-12);
    EXPECT_NEAR(Deg(ParallacticAngle(-kPi / 2.0, 0.0, 0.0)), -90.0, 1e-12);
}

TEST(NutationExample, Chapter22) {
    // Example 22.a: 1987 April 10, 0h TD.
    const double t = CenturiesOf(2446895.5);
    const Nutation n = NutationAt(t, ArgumentMultiples(FundamentalArgumentsAt(t)));
    EXPECT_TRUE(MatchesPrinted(Arcsec(n.delta_psi), "-3.788"));
    EXPECT_TRUE(MatchesPrinted(Arcsec(n.delta_epsilon), "9.443"));
    EXPECT_TRUE(MatchesPrinted(Arcsec(n.mean_obliquity) - 23.0 * 3600.0 - 26.0 * 60.0, "27.407"));
    EXPECT_TRUE(MatchesPrinted(Arcsec(n.true_obliquity) - 23.0 * 3600.0 - 26.0 * 60.0, "36.850"));
    // The short form is within 0.5" and 0.1" of the full table.
    const Nutation s = ShortNutationAt(t, FundamentalArgumentsAt(t));
    EXPECT_NEAR(Arcsec(s.delta_psi), -3.788, 0.5);
    EXPECT_NEAR(Arcsec(s.delta_epsilon), 9.443, 0.1);
}

TEST(SunExample, Chapter25HigherAccuracy) {
    // Example 25.b: 1992 October 13.0 TD. The book sums the full VSOP87; the
    // engine's truncated series meet its apparent longitude within 0.01"
    // (199 deg 54' 21.818"), its latitude and its distance to the printed digits.
    const double t = CenturiesOf(2448908.5);
    const Nutation n = NutationAt(t, ArgumentMultiples(FundamentalArgumentsAt(t)));
    const EclipticPosition sun = SunEclipticPosition(t);
    EXPECT_TRUE(MatchesPrinted(Arcsec(n.delta_psi), "15.908"));
    EXPECT_TRUE(MatchesPrinted(Deg(n.true_obliquity), "23.4401443"));
    EXPECT_NEAR(Arcsec(sun.longitude + n.delta_psi) - 199.0 * 3600.0 - 54.0 * 60.0, 21.818, 0.01);
    EXPECT_TRUE(MatchesPrinted(Arcsec(sun.latitude), "0.62"));
    EXPECT_TRUE(MatchesPrinted(sun.distance, "0.99760775"));
    const EquatorialPosition eq = EquatorialFromEcliptic(sun.longitude + n.delta_psi, sun.latitude,
                                                         sun.distance, n.true_obliquity);
    EXPECT_NEAR(Deg(eq.right_ascension), 198.378178, 0.000005);
    EXPECT_NEAR(Deg(eq.declination), -7.783871, 0.000005);
}

TEST(TopocentricExample, Chapter11AndChapter40) {
    // Examples 11.a and 40.a: Mars from Palomar, 2003 August 28, 3h17m UT.
    const Place palomar{-Dms(116, 51, 47), Dms(33, 21, 22), 1706.0};
    const ObserverGeocentric observer = ObserverGeocentricOf(palomar);
    EXPECT_TRUE(MatchesPrinted(observer.rho_sin_phi, "0.546861"));
    EXPECT_TRUE(MatchesPrinted(observer.rho_cos_phi, "0.836339"));
    const EquatorialPosition mars{339.530208 * kRadiansPerDegree, -15.771083 * kRadiansPerDegree,
                                  0.37276};
    const double hourAngle = 288.7958 * kRadiansPerDegree;
    const double lst = mars.right_ascension + hourAngle;
    // Mars's parallax: sin pi = sin 8.794" / distance in AU.
    const double radiiPerAu = 1.0 / std::sin(8.794 * kRadiansPerArcsecond);
    const EquatorialPosition topo = TopocentricFromGeocentric(mars, observer, lst, radiiPerAu);
    EXPECT_TRUE(
        MatchesPrinted((Deg(topo.right_ascension) / 15.0 - 22.0 - 38.0 / 60.0) * 3600.0, "8.54"));
    EXPECT_TRUE(MatchesPrinted(Arcsec(-topo.declination) - 15.0 * 3600.0 - 46.0 * 60.0, "30.0"));
}

// Example 47.a: the Moon on 1992 April 12, 0h TD, from the full series.
struct MoonExample : ::testing::Test {
    double t = CenturiesOf(2448724.5);
    FundamentalArguments arguments = FundamentalArgumentsAt(t);
    ArgumentMultiples multiples{arguments};
    Nutation nutation = NutationAt(t, multiples);
    EclipticPosition moon = MoonEclipticPosition(arguments, multiples);
    double apparentLongitude = moon.longitude + nutation.delta_psi;
    EquatorialPosition equatorial = EquatorialFromEcliptic(apparentLongitude, moon.latitude,
                                                           moon.distance, nutation.true_obliquity);
};

TEST_F(MoonExample, Chapter47FullSeries) {
    EXPECT_TRUE(MatchesPrinted(Deg(arguments.Lp), "134.290182"));
    EXPECT_TRUE(MatchesPrinted(Deg(arguments.D), "113.842304"));
    EXPECT_TRUE(MatchesPrinted(Deg(arguments.M), "97.643514"));
    EXPECT_TRUE(MatchesPrinted(Deg(arguments.Mp), "5.150833"));
    EXPECT_TRUE(MatchesPrinted(Deg(arguments.F), "219.889721"));
    EXPECT_TRUE(MatchesPrinted(arguments.E, "1.000194"));
    EXPECT_TRUE(MatchesPrinted(Deg(moon.longitude), "133.162655"));
    EXPECT_TRUE(MatchesPrinted(Deg(moon.latitude), "-3.229126"));
    EXPECT_TRUE(MatchesPrinted(moon.distance, "368409.7"));
    EXPECT_TRUE(MatchesPrinted(Deg(nutation.delta_psi), "0.004610"));
    // The book adds the rounded figures: 133.162655 + 0.004610.
    EXPECT_NEAR(Deg(apparentLongitude), 133.167265, 1.0e-6);
    // The book rounds epsilon to 23.440636 before it uses it; the engine's
    // unrounded 23.4406350 moves alpha and delta by 1e-6 degree.
    EXPECT_NEAR(Deg(nutation.true_obliquity), 23.440636, 1.0e-6);
    EXPECT_NEAR(Deg(equatorial.right_ascension), 134.688470, 1.5e-6);
    EXPECT_NEAR(Deg(equatorial.declination), 13.768368, 1.5e-6);
    EXPECT_TRUE(
        MatchesPrinted(Deg(std::asin(kEarthEquatorialRadiusKm / moon.distance)), "0.991990"));
}

TEST_F(MoonExample, Chapter53PhysicalEphemeris) {
    // Example 53.a, the same instant: chapter 53 as printed (before the turn
    // into the mean-Earth frame).
    const MoonOrientation o = MoonOrientationAt(t, arguments, multiples, nutation);
    EXPECT_TRUE(MatchesPrinted(Deg(o.rho), "-0.01042"));
    EXPECT_TRUE(MatchesPrinted(Deg(o.sigma), "-0.01574"));
    EXPECT_TRUE(MatchesPrinted(Deg(o.tau), "0.02673"));
    const SelenographicPoint earth = SubViewerPoint(apparentLongitude, moon.latitude, o);
    EXPECT_TRUE(MatchesPrinted(Deg(earth.longitude), "-1.23"));
    EXPECT_TRUE(MatchesPrinted(Deg(earth.latitude), "4.20"));
    EXPECT_TRUE(MatchesPrinted(
        Deg(AxisPositionAngle(equatorial.right_ascension, earth.latitude, o)), "15.08"));
    const EclipticPosition sun = SunEclipticPosition(t);
    const SelenographicPoint subSolar =
        SubSolarPoint(sun.longitude + nutation.delta_psi, sun.distance * kKmPerAu,
                      apparentLongitude, moon.latitude, moon.distance, o);
    EXPECT_TRUE(MatchesPrinted(Deg(subSolar.longitude), "67.89"));
    EXPECT_TRUE(MatchesPrinted(Deg(subSolar.latitude), "1.46"));
    EXPECT_TRUE(MatchesPrinted(Deg(Colongitude(subSolar)), "22.11"));
    // The mean-Earth frame moves the points by 81" at most.
    const SelenographicPoint me = ToMeanEarthFrame(earth);
    const double moved = std::hypot((me.longitude - earth.longitude) * std::cos(earth.latitude),
                                    me.latitude - earth.latitude);
    EXPECT_NEAR(Arcsec(moved), 81.0, 0.5);
}

TEST(IlluminationExample, Chapter48) {
    // Example 48.a with the book's positions of 1992 April 12, 0h TD.
    const EquatorialPosition sun{20.6579 * kRadiansPerDegree, 8.6964 * kRadiansPerDegree,
                                 149971520.0};
    const EquatorialPosition moon{134.6885 * kRadiansPerDegree, 13.7684 * kRadiansPerDegree,
                                  368408.0};
    const Illumination light = IlluminationOf(moon, sun);
    EXPECT_TRUE(MatchesPrinted(Deg(light.elongation), "110.7929"));
    EXPECT_TRUE(MatchesPrinted(Deg(light.phase_angle), "69.0756"));
    EXPECT_TRUE(MatchesPrinted(light.illuminated_fraction, "0.6786"));
    // Example 48.b: the bright limb.
    EXPECT_TRUE(MatchesPrinted(Deg(BrightLimbAngle(moon, sun)), "285.0"));
}

TEST(PhaseExamples, Chapter49) {
    // Example 49.a: the New Moon of 1977 February; 49.b: the First Quarter
    // of 2044 January (k = 544.75, the Last Quarter of lunation 544).
    EXPECT_TRUE(
        MatchesPrinted(PhaseInstantTtByTheSeries(-283, PhaseKind::NewMoon), "2443192.65118"));
    EXPECT_TRUE(
        MatchesPrinted(PhaseInstantTtByTheSeries(544, PhaseKind::LastQuarter), "2467636.49186"));
}

}  // namespace
}  // namespace ephemeris
