// One named feature of the Moon, as the IAU's nomenclature lists it.
#pragma once

#include <string>

namespace planner {

struct LunarFeature {
    std::string Name;           // as the IAU writes it, UTF-8 ("Abul Wáfa")
    std::string Type;           // "crater", "satellite feature", "mons", ...
    double LatitudeDeg = 0.0;   // selenographic, north positive, -90..90
    double LongitudeDeg = 0.0;  // selenographic, east positive, -180..180
    double DiameterKm = 0.0;
    int IauFeatureId = 0;
};

}  // namespace planner
