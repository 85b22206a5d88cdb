// The IAU's list of named lunar features (data/lunar_features.tsv), built
// into the program: the planner's tests and benchmarks read it without Qt,
// and the programs carry one copy, parsed once.
#pragma once

#include <string_view>

#include "planner/feature_catalogue.h"

namespace planner {

// The tab-separated text of the list, byte for byte.
std::string_view LunarFeaturesText();

// The list parsed on first use (a few milliseconds) and kept for the
// program's life. The built-in text always parses; a test proves it.
const FeatureCatalogue& LunarFeatureCatalogue();

}  // namespace planner
