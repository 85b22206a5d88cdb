/*
 * Wraps a C stream so that each write is checked and flushed and the first failure is kept as a
 * message. After a failure, or after SetClosed, Write returns false without touching the stream,
 * and Error holds the message.
 */
#include "app/command_line/stream_output.h"

#include <cerrno>
#include <cstring>

namespace command_line {

StreamOutput::StreamOutput(std::FILE* stream, const char* name) : stream_(stream), name_(name) {}

bool StreamOutput::Write(QByteArrayView bytes) {
    if (Failed()) {
        return false;
    }
    // Cleared so that a stale errno from an earlier call is not reported as this write's cause. If
    // neither fwrite nor fflush sets it, the message ends in "write failed".
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    // An empty write skips fwrite but still flushes.
    const bool written = size == 0 || std::fwrite(bytes.data(), 1, size, stream_) == size;
    if (!written || std::fflush(stream_) != 0) {
        const int cause = errno;
        error_ =
            QStringLiteral("cannot write to %1: %2")
                .arg(QLatin1String(name_), cause != 0 ? QString::fromLocal8Bit(std::strerror(cause))
                                                      : QStringLiteral("write failed"));
        return false;
    }
    return true;
}

void StreamOutput::SetClosed() {
    error_ = QStringLiteral("cannot write to %1: it is closed").arg(QLatin1String(name_));
}

}  // namespace command_line
