#include <cstdlib>
#include <variant>

#include "planner/lunar_features_text.h"

namespace planner {

const FeatureCatalogue& LunarFeatureCatalogue() {
    static const FeatureCatalogue catalogue = [] {
        auto parsed = FeatureCatalogue::Parse(LunarFeaturesText());
        if (auto* ready = std::get_if<FeatureCatalogue>(&parsed)) {
            return std::move(*ready);
        }
        // The text is part of the program and checked by the tests: a list
        // that does not parse is a broken build, not a user's error.
        std::abort();
    }();
    return catalogue;
}

}  // namespace planner
