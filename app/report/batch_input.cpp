/*
 * Reads a stream in fixed chunks into one buffer and hands it out a line at a time. Next scans
 * from pos_ for a line break and calls Fill whenever the buffer runs out. Fill first drops the
 * bytes already handed out, then reads another chunk. Once a read fails or the end is reached,
 * atEnd_ or error_ stops every later read.
 */
#include "app/report/batch_input.h"

#include <cerrno>
#include <cstring>

namespace report {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

}  // namespace

BatchInput::BatchInput(std::FILE* stream) : stream_(stream) {}

void BatchInput::SetClosed() {
    error_ = QStringLiteral("cannot read standard input: it is closed");
}

bool BatchInput::Fill() {
    if (atEnd_ || Failed()) {
        return false;
    }
    buffer_.remove(0, pos_);
    pos_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + kChunk);
    // Cleared so that a failure which sets no errno is reported as "read failed" rather than with
    // a stale cause.
    errno = 0;
    const std::size_t read = std::fread(buffer_.data() + kept, 1, kChunk, stream_);
    buffer_.resize(kept + static_cast<qsizetype>(read));
    // Zero bytes means either the end or an error; both set atEnd_, so Fill never reads again.
    if (read == 0) {
        if (std::ferror(stream_) != 0) {
            const int cause = errno;
            error_ = QStringLiteral("cannot read standard input: %1")
                         .arg(cause != 0 ? QString::fromLocal8Bit(std::strerror(cause))
                                         : QStringLiteral("read failed"));
        }
        atEnd_ = true;
        return false;
    }
    return true;
}

bool BatchInput::Next(BatchLine& line) {
    line = BatchLine{};
    bool any = false;
    for (;;) {
        const qsizetype newline = buffer_.indexOf('\n', pos_);
        const qsizetype end = newline >= 0 ? newline : buffer_.size();
        // Only the first kLongestBatchLine bytes (and one more, to know the
        // line is longer) are kept, however long the line is.
        const qsizetype room = kLongestBatchLine + 1 - line.Bytes.size();
        if (room > 0) {
            // room caps the copy. Once a line holds kLongestBatchLine + 1 bytes, room is 0 and
            // nothing more is kept, but the scan still runs on to the line break.
            line.Bytes.append(buffer_.constData() + pos_, std::min(room, end - pos_));
        }
        // A line exists if a byte or a line break was seen, so a bare "\n" yields an empty line,
        // while the end just after a final break yields none.
        any = any || end > pos_ || newline >= 0;
        if (newline >= 0) {
            pos_ = newline + 1;
            break;
        }
        pos_ = buffer_.size();
        if (!Fill()) {
            // A failed read drops the partial line. A clean end with bytes seen returns them as
            // the last line.
            if (!any || Failed()) {
                return false;
            }
            break;  // the last line, without a line break
        }
    }
    if (line.Bytes.size() > kLongestBatchLine) {
        line.Bytes.truncate(kLongestBatchLine);
        line.TooLong = true;
    } else if (line.Bytes.endsWith('\r')) {
        line.Bytes.chop(1);
    }
    line.Number = ++number_;
    if (line.Number == 1 && line.Bytes.startsWith("\xEF\xBB\xBF")) {
        line.Bytes.remove(0, 3);
    }
    return true;
}

}  // namespace report
