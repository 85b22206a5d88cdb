// One run of selvar-report after its arguments were read: the window's
// recalculation cycle for one local date and time, or for every line of
// standard input with --batch.
#pragma once

#include <cstdio>

#include "app/report/report_arguments.h"

namespace report {

inline constexpr int kExitSuccess = 0;
// A skipped local time, an unreadable or non-finite stored preference,
// output that cannot be written, input that cannot be read, or a batch line
// that gave an error.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

struct ReportStreams {
    std::FILE* In = nullptr;  // read only with --batch
    std::FILE* Out = nullptr;
    std::FILE* Err = nullptr;
    // Closed when the program started (see platform::ClaimStandardStreams).
    bool InputClosed = false;
    bool OutputClosed = false;
};

// Results go to Out. Each failure that ends the run, and a system time zone
// setting that is not understood, is one line on Err: a stored preference
// that cannot be read, output that cannot be written, input that cannot be
// read.
int RunReport(const ReportOptions& options, const ReportStreams& streams);

}  // namespace report
