// A cheap evaluation of what a search over many instants asks (the
// terminator planner: when does the Sun stand at a given height over a
// feature, with the Moon up in a dark sky): the Sun's colongitude and
// sub-solar point, the Moon's topocentric altitude and the Sun's altitude at
// the place. It uses the leading rows of the Moon's series and the short
// nutation (geocentric_sky.h, SeriesPrecision::Cheap); the selenographic Sun
// keeps its full accuracy, which depends on the Sun and the Moon's
// orientation rather than on the Moon's position. Accuracy against the full
// evaluation: the README's table. Angles in degrees; the instant a Julian
// Day of UT.
#pragma once

#include "ephemeris/topocentric.h"

namespace ephemeris {

struct PlannerSample {
    double colongitude_deg = 0.0;         // 0..360
    double subsolar_longitude_deg = 0.0;  // -180..180
    double subsolar_latitude_deg = 0.0;
    double moon_altitude_deg = 0.0;  // topocentric, the centre, no refraction
    double sun_altitude_deg = 0.0;   // topocentric, the centre, no refraction
};

// A place prepared once for many evaluations.
class PlannerPlace {
  public:
    explicit PlannerPlace(const Place& place);
    const Place& place() const { return place_; }
    const ObserverGeocentric& observer() const { return observer_; }

  private:
    Place place_;
    ObserverGeocentric observer_;
};

PlannerSample PlannerSampleAt(double jd_ut, const PlannerPlace& place);

// The Sun's altitude over a point of the Moon (selenographic longitude, east
// positive, and latitude, degrees) from the sub-solar point: the angle of the
// Sun's centre above the local horizon of a sphere, degrees -90..90.
double SunAltitudeOverPointDeg(double subsolar_longitude_deg, double subsolar_latitude_deg,
                               double longitude_deg, double latitude_deg);

}  // namespace ephemeris
