// Standard input, output and error as the program finds them at start.
#pragma once

namespace platform {

// Which of the three were closed when the program started.
struct ClosedStandardStreams {
    bool Input = false;
    bool Output = false;
    bool Error = false;
};

// Call first thing in main(). Each closed one is opened on the null device
// so that no file the program opens later takes its number: results meant
// for standard output would land in that file, and "standard input" would
// read it. What was closed is reported, so that the program can say that it
// cannot read or write there.
ClosedStandardStreams ClaimStandardStreams();

}  // namespace platform
