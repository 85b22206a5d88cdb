// One run of selvar-plan after its arguments were read: the search (or
// tonight's list) on the place given or stored, written in the format asked.
#pragma once

#include <QDateTime>
#include <cstdio>

#include "app/plan/plan_arguments.h"

namespace plan {

inline constexpr int kExitSuccess = 0;
// The stored place cannot be read, or the result cannot be written.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

// The result goes to `out`, a message to `err` (one line, after
// "selvar-plan: "). `now` fixes today's date and tonight.
int RunPlan(const PlanOptions& options, const QDateTime& now, std::FILE* out, std::FILE* err);

}  // namespace plan
