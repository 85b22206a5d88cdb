#include "platform/standard_streams.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

namespace {

#ifdef _WIN32
bool IsClosed(int descriptor) {
    // No handle behind the descriptor (a program started without a console
    // or with the stream closed).
    return _get_osfhandle(descriptor) == -1;
}

void Claim(int) {}
#else
bool IsClosed(int descriptor) {
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

// The lowest free number is the one just found closed, as the lower ones
// are open by now.
void Claim(int descriptor) {
    const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
        dup2(opened, descriptor);
        close(opened);
    }
}
#endif

bool CheckAndClaim(int descriptor) {
    if (!IsClosed(descriptor)) {
        return false;
    }
    Claim(descriptor);
    return true;
}

}  // namespace

ClosedStandardStreams ClaimStandardStreams() {
    ClosedStandardStreams closed;
    closed.Input = CheckAndClaim(0);
    closed.Output = CheckAndClaim(1);
    closed.Error = CheckAndClaim(2);
    return closed;
}

}  // namespace platform
