// The one-instant figures, the planner's cheap evaluation, the phases and
// the sky class: their relations, their ranges over 1600-3999, and what bad
// input does.
#include "ephemeris/observing_details.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/phases.h"
#include "ephemeris/planner_sample.h"
#include "ephemeris/rise_transit_set.h"
#include "ephemeris/sky_class.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {
namespace {

const Place kCalifornia{-116.6611, 33.3936, 0.0};

// Gives the separation of two angles in degrees, from 0 to 180, whatever the wrap; for example,
// 359 and 1 give remainder(358, 360) = -2, so the result is 2.
double AngleBetween(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

// Each pair of cases brackets one boundary. -0.832 is Day but -0.833 is civil twilight, -11.99 is
// nautical but -12.0 is astronomical, and -18.0 is Night, so an altitude exactly on a limit takes
// the darker class.
TEST(SkyClass, BoundariesBelongToTheDarkerClass) {
    struct Case {
        double altitude;
        SkyClass sky;
        const char* name;
    };
    const Case cases[] = {
        {10.0, SkyClass::Day, "day"},
        {-0.832, SkyClass::Day, "day"},
        {-0.833, SkyClass::CivilTwilight, "civil twilight"},
        {-6.0, SkyClass::NauticalTwilight, "nautical twilight"},
        {-11.99, SkyClass::NauticalTwilight, "nautical twilight"},
        {-12.0, SkyClass::AstronomicalTwilight, "astronomical twilight"},
        {-18.0, SkyClass::Night, "night"},
        {-60.0, SkyClass::Night, "night"},
    };
    for (const Case& c : cases) {
        // Streaming the altitude names the failing case in the report.
        EXPECT_EQ(SkyClassOf(c.altitude), c.sky) << c.altitude;
        EXPECT_STREQ(SkyClassName(SkyClassOf(c.altitude)), c.name);
    }
}

TEST(ObservingDetails, FiguresAgreeWithEachOther) {
    // Full Moon of 2024 June 22 01:08 UT: nearly full (the Moon stands 1.5
    // degrees off the ecliptic), colongitude 90 give or take the libration,
    // 15.52 days after the New Moon of June 6 12:38 UT.
    const double fullMoon = JulianDay(2024, 6, 22, 1, 8);
    const ObservingDetails d = ObservingDetailsAt(fullMoon, kCalifornia);
    EXPECT_GT(d.illuminated_fraction, 0.998);
    EXPECT_NEAR(d.colongitude_deg, 90.0, 8.0);
    // The age must match the span since the New Moon to within two minutes (2/1440 of a day).
    EXPECT_NEAR(d.age_days, fullMoon - JulianDay(2024, 6, 6, 12, 38), 2.0 / 1440.0);
    // Elongation and phase angle are expected to sum to about 180 degrees, within 0.2.
    EXPECT_NEAR(d.elongation_deg, 180.0 - d.phase_angle_deg, 0.2);
    EXPECT_NEAR(d.delta_t_s, DeltaTSeconds(d.jd_ut), 1e-12);
    // Colongitude and sub-solar longitude must agree to 1e-9. For example, a sub-solar longitude
    // of 0 gives (450 - 0) mod 360 = 90, the Full Moon value checked above.
    EXPECT_NEAR(d.colongitude_deg, std::fmod(450.0 - d.subsolar_longitude_deg, 360.0), 1e-9);
    // The topocentric figures differ from the geocentric ones by the parallax (about 1 degree).
    EXPECT_LT(AngleBetween(d.topocentric_ra_deg, d.ra_deg), 1.1);
    EXPECT_LT(std::fabs(d.topocentric_libration_longitude_deg - d.libration_longitude_deg), 1.1);
    EXPECT_LT(std::fabs(d.topocentric_libration_latitude_deg - d.libration_latitude_deg), 1.1);
    // The topocentric semidiameter may be at most 0.01 degree smaller than the geocentric one.
    EXPECT_GT(d.topocentric_semidiameter_deg, d.semidiameter_deg - 0.01);
}

TEST(ObservingDetails, SweepFrom1600To3999HasNoNanAndNoFigureOutOfRange) {
    const Place places[] = {
        kCalifornia, {13.4, 52.5, 0.0}, {18.95, 69.65, 0.0}, {151.2, -33.87, 0.0}};
    const double first = JulianDay(1600, 1, 1);
    const double last = JulianDay(3999, 12, 31, 23, 59, 59);
    // 3001 instants from the first to the last bound, about 292 days apart, a step that is a whole
    // number of neither days nor lunations.
    const int samples = 3000;
    for (int i = 0; i <= samples; ++i) {
        // An irregular step, so that the samples fall at every hour and phase.
        const double jd = first + (last - first) * i / samples;
        // The four places take turns, so each one is met about 750 times across the range.
        const Place& place = places[i % 4];
        const ObservingDetails d = ObservingDetailsAt(jd, place);
        SCOPED_TRACE(testing::Message() << "JD " << jd);
        EXPECT_TRUE(std::isfinite(d.delta_t_s) && d.delta_t_s > -10.0 && d.delta_t_s < 16000.0);
        EXPECT_TRUE(d.colongitude_deg >= 0.0 && d.colongitude_deg < 360.0);
        EXPECT_TRUE(std::fabs(d.subsolar_latitude_deg) <= 1.7);
        EXPECT_TRUE(std::fabs(d.libration_longitude_deg) <= 8.5);
        EXPECT_TRUE(std::fabs(d.libration_latitude_deg) <= 7.5);
        EXPECT_TRUE(std::fabs(d.topocentric_libration_longitude_deg) <= 9.5);
        EXPECT_TRUE(std::fabs(d.topocentric_libration_latitude_deg) <= 8.5);
        EXPECT_TRUE(d.axis_position_angle_deg >= 0.0 && d.axis_position_angle_deg < 360.0);
        // The axis position angle must lie within 26 degrees of north on either side. AngleBetween
        // lets 350 count as 10.
        EXPECT_TRUE(AngleBetween(d.axis_position_angle_deg, 0.0) <= 26.0);
        EXPECT_TRUE(d.bright_limb_angle_deg >= 0.0 && d.bright_limb_angle_deg < 360.0);
        EXPECT_TRUE(d.illuminated_fraction >= 0.0 && d.illuminated_fraction <= 1.0);
        EXPECT_TRUE(d.age_days >= 0.0 && d.age_days < 29.9);
        EXPECT_TRUE(d.ra_deg >= 0.0 && d.ra_deg < 360.0);
        EXPECT_TRUE(std::fabs(d.dec_deg) <= 29.0);
        EXPECT_TRUE(d.distance_km > 356000.0 && d.distance_km < 407000.0);
        EXPECT_TRUE(std::fabs(d.altitude_deg) <= 90.0);
        EXPECT_TRUE(d.azimuth_deg >= 0.0 && d.azimuth_deg < 360.0);
        EXPECT_TRUE(std::fabs(d.parallactic_angle_deg) <= 180.0);
        EXPECT_TRUE(std::fabs(d.sun_altitude_deg) <= 90.0);
        // The sky class must follow from the Sun's altitude in the same record by the same rule as
        // SkyClassOf.
        EXPECT_EQ(d.sky, SkyClassOf(d.sun_altitude_deg));
        // The costlier event search and phase search run only on every hundredth sample: 31 of the
        // 3001.
        if (i % 100 == 0) {
            const MoonEvents events = MoonEventsBetween(jd, jd + 1.0, place);
            // A one-day window may hold no more than six events.
            EXPECT_LE(events.count, 6);
            const auto phases = NextPhases(jd);
            for (std::size_t k = 0; k < phases.size(); ++k) {
                EXPECT_GT(phases[k].jd_ut, jd);
                // Each of the next phases falls after the instant and within 29.6 days of it, a
                // little more than one lunation.
                EXPECT_LT(phases[k].jd_ut, jd + 29.6);
            }
        }
    }
}

TEST(ObservingDetails, NonFiniteInputGivesNanFiguresAndNoFault) {
    // A NaN time must give NaN figures and not a crash or a hang.
    const ObservingDetails d = ObservingDetailsAt(std::nan(""), kCalifornia);
    EXPECT_TRUE(std::isnan(d.ra_deg));
    EXPECT_TRUE(std::isnan(d.colongitude_deg));
    const ObservingDetails atNanPlace =
        ObservingDetailsAt(JulianDay(2024, 1, 1), {std::nan(""), 10.0, 0.0});
    EXPECT_TRUE(std::isnan(atNanPlace.altitude_deg));
    // A NaN longitude spoils the horizontal figures, but colongitude does not depend on the place,
    // so it stays finite.
    EXPECT_TRUE(std::isfinite(atNanPlace.colongitude_deg));
    const auto phases = NextPhases(std::nan(""));
    EXPECT_TRUE(std::isnan(phases[0].jd_ut));
    // An instant far outside any usable range gives NaN rather than a value.
    EXPECT_TRUE(std::isnan(PreviousNewMoonUt(1e300)));
}

TEST(Phases, NextOfEachKindInTimeOrder) {
    // After 2024 June 6 12:00 UT (New Moon at 12:38 UT): New Moon the same
    // day, First Quarter June 14, Full Moon June 22, Last Quarter June 28.
    const double now = JulianDay(2024, 6, 6, 12);
    const auto phases = NextPhases(now);
    EXPECT_EQ(phases[0].kind, PhaseKind::NewMoon);
    EXPECT_NEAR(phases[0].jd_ut, JulianDay(2024, 6, 6, 12, 38), 2.0 / 1440.0);
    EXPECT_EQ(phases[1].kind, PhaseKind::FirstQuarter);
    EXPECT_NEAR(phases[1].jd_ut, JulianDay(2024, 6, 14, 5, 18), 2.0 / 1440.0);
    EXPECT_EQ(phases[2].kind, PhaseKind::FullMoon);
    EXPECT_NEAR(phases[2].jd_ut, JulianDay(2024, 6, 22, 1, 8), 2.0 / 1440.0);
    EXPECT_EQ(phases[3].kind, PhaseKind::LastQuarter);
    EXPECT_NEAR(phases[3].jd_ut, JulianDay(2024, 6, 28, 21, 53), 2.0 / 1440.0);
    EXPECT_STREQ(PhaseName(phases[3].kind), "Last Quarter");
    // Strictly after: at the New Moon itself, the next one is a month on.
    EXPECT_GT(NextPhases(phases[0].jd_ut)[3].jd_ut - phases[0].jd_ut, 29.0);
    // PreviousNewMoonUt includes its argument, so at a New Moon it returns that same instant.
    EXPECT_DOUBLE_EQ(PreviousNewMoonUt(phases[0].jd_ut), phases[0].jd_ut);
    // At 12:00, 38 minutes before the New Moon, the previous New Moon lies a whole lunation back.
    EXPECT_LT(PreviousNewMoonUt(now), now - 29.0);
    // The refined instant stays within half a minute of the series.
    EXPECT_NEAR(PhaseInstantRefinedUt(300, PhaseKind::FullMoon),
                PhaseInstantUt(300, PhaseKind::FullMoon), 30.0 / 86400.0);
}

TEST(PlannerSample, AgreesWithTheFullEvaluation) {
    const PlannerPlace place({13.4, 52.5, 0.0});
    // 200 instants 41.37 days apart from 1990, about 22.7 years, spread over many phases and
    // seasons.
    for (int i = 0; i < 200; ++i) {
        const double jd = JulianDay(1990, 1, 1) + i * 41.37;
        const PlannerSample cheap = PlannerSampleAt(jd, place);
        const ObservingDetails full = ObservingDetailsAt(jd, place.place());
        EXPECT_LT(AngleBetween(cheap.colongitude_deg, full.colongitude_deg), 0.001);
        EXPECT_NEAR(cheap.subsolar_latitude_deg, full.subsolar_latitude_deg, 0.001);
        // The cheap Moon altitude gets a looser limit (0.02 degree) than the other three figures
        // (0.001).
        EXPECT_NEAR(cheap.moon_altitude_deg, full.altitude_deg, 0.02);
        EXPECT_NEAR(cheap.sun_altitude_deg, full.sun_altitude_deg, 0.001);
    }
}

TEST(SunAltitudeOverPoint, FromTheSubSolarPoint) {
    // The Sun's altitude is 90 minus the arc from the sub-solar point (first pair) to the point
    // (second pair). The same point gives 90, points 90 degrees apart give 0, and 80 degrees apart
    // give 90 - 80 = 10.
    EXPECT_NEAR(SunAltitudeOverPointDeg(20.0, 1.5, 20.0, 1.5), 90.0, 1e-9);
    EXPECT_NEAR(SunAltitudeOverPointDeg(20.0, 0.0, 110.0, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(SunAltitudeOverPointDeg(20.0, 0.0, -70.0, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(SunAltitudeOverPointDeg(0.0, 0.0, 80.0, 0.0), 10.0, 1e-9);
    // Near a pole the Sun stands about as high as the sub-solar latitude.
    EXPECT_NEAR(SunAltitudeOverPointDeg(40.0, 1.5, 0.0, 90.0), 1.5, 1e-9);
}

}  // namespace
}  // namespace ephemeris
