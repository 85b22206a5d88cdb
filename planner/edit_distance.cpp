#include "planner/edit_distance.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace planner {

std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t lengthGap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (lengthGap > limit) {
        return limit + 1;
    }
    // One row of the classic table at a time: row[j] is the distance
    // between the first i bytes of a and the first j bytes of b.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t rowSmallest = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
            rowSmallest = std::min(rowSmallest, row[j]);
        }
        if (rowSmallest > limit) {
            return limit + 1;
        }
    }
    return std::min(row[b.size()], limit + 1);
}

}  // namespace planner
