/*
 * Evaluates, at a Julian day, the conditions a search needs, each as a ConditionSample whose Value
 * is nonnegative when the condition holds, along with a rate bound and a curvature bound.
 * PlaceConditions covers the place: the Moon above a minimum altitude and, unless the sky class is
 * Day, the Sun no higher than that sky's limit. MoonInDarkSky uses only these. ObservingConditions
 * adds a lighting or colongitude target and an optional band of sub-solar latitude, and writes its
 * samples in a fixed order.
 */
#include "planner/observing_conditions.h"

#include <cmath>
#include <limits>

#include "ephemeris/angles.h"
#include "planner/rate_bounds.h"

namespace planner {
namespace {

using ephemeris::kRadiansPerDegree;

constexpr double kKinked = std::numeric_limits<double>::infinity();
// Half the span of the central difference that gives the rate of the
// Sun's height over the point: 30 minutes put its error near a second of
// time at the turn of the point's day.
constexpr double kRateHalfSpanDays = 30.0 / 1440.0;

double SinDeg(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

}  // namespace

// Sines are compared instead of angles: sine rises over -90..90, so the sign matches and no asin
// is needed. With a 10° minimum and the Moon at 30°, the value is 0.5 - 0.174 > 0.
PlaceConditions::PlaceConditions(double latitudeDeg, double moonAltitudeMinDeg,
                                 ephemeris::SkyClass sky)
    : sinMoonAltitudeMin_(SinDeg(moonAltitudeMinDeg)),
      skyLimited_(sky != ephemeris::SkyClass::Day),
      sinSkySunAltitudeMax_(SinDeg(DarkSkySunAltitudeDeg(sky))),
      cosLatitude_(std::cos(latitudeDeg * kRadiansPerDegree)) {}

void PlaceConditions::Put(const ephemeris::PlannerSample& sample,
                          std::span<ConditionSample> samples) const {
    samples[0] = {SinDeg(sample.moon_altitude_deg) - sinMoonAltitudeMin_,
                  bounds::MoonAltitudeSineRate(cosLatitude_),
                  bounds::MoonAltitudeSineCurvature(cosLatitude_)};
    if (skyLimited_) {
        // The sky condition is reversed: it holds while the Sun is at or below the sky's limit.
        samples[1] = {sinSkySunAltitudeMax_ - SinDeg(sample.sun_altitude_deg),
                      bounds::SunAltitudeSineRate(cosLatitude_),
                      bounds::SunAltitudeSineCurvature(cosLatitude_)};
    }
}

MoonInDarkSky::MoonInDarkSky(double longitudeDeg, double latitudeDeg, double moonAltitudeMinDeg,
                             ephemeris::SkyClass sky)
    : place_(ephemeris::Place{longitudeDeg, latitudeDeg, 0.0}),
      conditions_(latitudeDeg, moonAltitudeMinDeg, sky) {}

void MoonInDarkSky::Evaluate(double jd, std::span<ConditionSample> samples) {
    conditions_.Put(ephemeris::PlannerSampleAt(jd, place_), samples);
}

// With a colongitude target and no sub-solar band, count_ is 1 + placeConditions_.Count().
ObservingConditions::ObservingConditions(const TerminatorSearch& search)
    : place_(ephemeris::Place{search.LongitudeDeg, search.LatitudeDeg, 0.0}),
      lightingTarget_(std::holds_alternative<LightingTarget>(search.Target)),
      lighting_(lightingTarget_ ? std::get<LightingTarget>(search.Target) : LightingTarget{}),
      colongitude_(lightingTarget_ ? ColongitudeTarget{}
                                   : std::get<ColongitudeTarget>(search.Target)),
      sinPointLatitude_(SinDeg(lighting_.LatitudeDeg)),
      cosPointLatitude_(std::cos(lighting_.LatitudeDeg * kRadiansPerDegree)),
      sinSunHeightMin_(SinDeg(lighting_.SunHeightMinDeg)),
      sinSunHeightMax_(SinDeg(lighting_.SunHeightMaxDeg)),
      placeConditions_(search.LatitudeDeg, search.MoonAltitudeMinDeg, search.Sky),
      subsolarLimited_(search.SubsolarLatitude.has_value()),
      subsolar_(search.SubsolarLatitude.value_or(SubsolarLatitudeLimit{})),
      // A lighting target: the band's two sides and the side of the day; a
      // colongitude: one. Then the place's and the sub-solar latitude's two.
      count_((lightingTarget_ ? 3 : 1) + placeConditions_.Count() + (subsolarLimited_ ? 2 : 0)) {}

// The sine of the Sun's height over the point, by the spherical law of cosines. At the sub-solar
// point (latitude b0, hour angle 0) it gives 1, that is 90°.
double ObservingConditions::PointSunSine(const ephemeris::PlannerSample& sample) const {
    const double b0 = sample.subsolar_latitude_deg * kRadiansPerDegree;
    const double hourAngle =
        (lighting_.LongitudeDeg - sample.subsolar_longitude_deg) * kRadiansPerDegree;
    return std::sin(b0) * sinPointLatitude_ +
           std::cos(b0) * cosPointLatitude_ * std::cos(hourAngle);
}

void ObservingConditions::Evaluate(double jd, std::span<ConditionSample> samples) {
    const ephemeris::PlannerSample sample = ephemeris::PlannerSampleAt(jd, place_);
    std::size_t next = 0;
    // Stays true only while every sample written so far has a nonnegative Value.
    bool allHold = true;
    const auto put = [&](ConditionSample condition) {
        samples[next++] = condition;
        allHold = allHold && condition.Value >= 0.0;
    };

    if (lightingTarget_) {
        const double s = PointSunSine(sample);
        const double rate = bounds::PointSunRate(cosPointLatitude_);
        const double curvature = bounds::PointSunCurvature(cosPointLatitude_);
        put({s - sinSunHeightMin_, rate, curvature});
        put({sinSunHeightMax_ - s, rate, curvature});
    } else {
        const double off =
            ephemeris::SignedDegrees(sample.colongitude_deg - colongitude_.ColongitudeDeg);
        // |off| has a corner where off crosses zero, so there is no finite curvature bound and
        // kKinked, infinite, is passed.
        put({colongitude_.ToleranceDeg - std::abs(off), bounds::kColongitudeRate, kKinked});
    }
    // Put writes into the span directly, bypassing put, so the loop below folds those values into
    // allHold and advances next.
    placeConditions_.Put(sample, samples.subspan(next, placeConditions_.Count()));
    for (std::size_t i = 0; i < placeConditions_.Count(); ++i, ++next) {
        allHold = allHold && samples[next].Value >= 0.0;
    }
    if (subsolarLimited_) {
        const double b0 = sample.subsolar_latitude_deg;
        // The band is the target latitude ± the tolerance: with 1.5 ± 0.5, b0 = 2.2 makes the
        // second value -0.2.
        put({b0 - (subsolar_.LatitudeDeg - subsolar_.ToleranceDeg), bounds::kSubsolarLatitudeRate,
             bounds::kSubsolarLatitudeCurvature});
        put({subsolar_.LatitudeDeg + subsolar_.ToleranceDeg - b0, bounds::kSubsolarLatitudeRate,
             bounds::kSubsolarLatitudeCurvature});
    }
    // The side of the point's day, last: the rate of the Sun's height costs
    // two more evaluations, worth it only where all the rest holds.
    if (lightingTarget_ && allHold) {
        const double before =
            PointSunSine(ephemeris::PlannerSampleAt(jd - kRateHalfSpanDays, place_));
        const double after =
            PointSunSine(ephemeris::PlannerSampleAt(jd + kRateHalfSpanDays, place_));
        // A central difference over one hour, in sine per day. Its sign is flipped for sunset so
        // that a nonnegative Value means the wanted side. Because the value is a first derivative,
        // its bounds are one order higher: curvature and third derivative.
        const double rising = (after - before) / (2.0 * kRateHalfSpanDays);
        put({lighting_.Side == Lighting::Sunrise ? rising : -rising,
             bounds::PointSunCurvature(cosPointLatitude_),
             bounds::PointSunThirdDerivative(cosPointLatitude_)});
    }
}

}  // namespace planner
