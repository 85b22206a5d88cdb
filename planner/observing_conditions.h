// The conditions of a terminator search as functions of time, for the
// window search: the Sun's height over the point (or the colongitude), the
// Moon's altitude, the sky, the sub-solar latitude and the side of the
// point's day. All come from one cheap evaluation of the engine an
// instant; the side, which needs the height's rate, from two more, and
// only where everything else holds.
#pragma once

#include <cstddef>
#include <span>

#include "ephemeris/planner_sample.h"
#include "planner/terminator_search.h"
#include "planner/window_search.h"

namespace planner {

// The observer's two conditions: the Moon at or above an altitude, and the
// sky at least as dark as a class (none for day).
class PlaceConditions {
  public:
    PlaceConditions(double latitudeDeg, double moonAltitudeMinDeg, ephemeris::SkyClass sky);

    std::size_t Count() const { return skyLimited_ ? 2 : 1; }
    // Writes Count() samples from the engine's sample into `samples`.
    void Put(const ephemeris::PlannerSample& sample, std::span<ConditionSample> samples) const;

  private:
    double sinMoonAltitudeMin_;
    bool skyLimited_;
    double sinSkySunAltitudeMax_;
    double cosLatitude_;
};

// The Moon high enough in a dark enough sky, alone: the observing windows
// of a night.
class MoonInDarkSky final : public ConditionSet {
  public:
    MoonInDarkSky(double longitudeDeg, double latitudeDeg, double moonAltitudeMinDeg,
                  ephemeris::SkyClass sky);

    std::size_t Count() const override { return conditions_.Count(); }
    void Evaluate(double jd, std::span<ConditionSample> samples) override;

  private:
    ephemeris::PlannerPlace place_;
    PlaceConditions conditions_;
};

// Everything a terminator search asks.
class ObservingConditions final : public ConditionSet {
  public:
    explicit ObservingConditions(const TerminatorSearch& search);

    std::size_t Count() const override { return count_; }
    void Evaluate(double jd, std::span<ConditionSample> samples) override;

    // The sine of the Sun's altitude over the target point at an instant.
    double PointSunSine(const ephemeris::PlannerSample& sample) const;

  private:
    ephemeris::PlannerPlace place_;
    bool lightingTarget_;
    LightingTarget lighting_;
    ColongitudeTarget colongitude_;
    double sinPointLatitude_;
    double cosPointLatitude_;
    double sinSunHeightMin_;
    double sinSunHeightMax_;
    PlaceConditions placeConditions_;
    bool subsolarLimited_;
    SubsolarLatitudeLimit subsolar_;
    std::size_t count_;
};

}  // namespace planner
