// The forms in which selvar-report prints its results.
#pragma once

namespace report {

enum class ReportFormat {
    Text,  // "name: text" lines, a blank line between the results of a batch
    Json,  // one compact JSON object per result, one per line
};

}  // namespace report
