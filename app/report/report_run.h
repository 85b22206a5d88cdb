// One run of selvar-report after its arguments were read: the window's
// recalculation cycle for one local date and time, or for every line of
// standard input with --batch.
#pragma once

#include <cstdio>

#include "app/report/report_arguments.h"

namespace report {

inline constexpr int kExitSuccess = 0;
// A skipped local time, an unreadable stored preference, or a batch line
// that gave an error.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

// Results go to `out`; a stored preference that cannot be read is reported
// on `err`. `in` is read only with --batch.
int RunReport(const ReportOptions& options, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace report
