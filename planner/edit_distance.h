// The edit distance that ranks the names close to an unknown one.
#pragma once

#include <cstddef>
#include <string_view>

namespace planner {

// The Levenshtein distance between two byte strings: the fewest insertions,
// deletions and substitutions of one byte that turn `a` into `b`. Counting
// stops above `limit`, which is then returned: the ranking only needs the
// small distances, and the cut keeps a search over the whole list fast.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit);

}  // namespace planner
