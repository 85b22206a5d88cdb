// libFuzzer target: selvar-report's batch input, read as bytes and parsed
// line by line. Every line of bytes gets exactly one answer: a date and time,
// or an error naming its line on one printable line.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <variant>

#include "app/report/batch_input.h"
#include "app/report/picked_date_time.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // fmemopen takes no empty buffer.
    if (input.isEmpty()) {
        return 0;
    }
    std::FILE* stream = fmemopen(const_cast<char*>(input.constData()), size, "rb");
    if (stream == nullptr) {
        return 0;
    }
    report::BatchInput batch(stream);
    report::BatchLine line;
    qint64 lines = 0;
    while (batch.Next(line)) {
        ++lines;
        if (line.Number != lines || line.Bytes.size() > report::kLongestBatchLine) {
            fuzz::Broken("lines are numbered in order and kept short", input.toPercentEncoding());
        }
        const auto parsed = report::ParseBatchLine(line.Bytes, line.Number, line.TooLong);
        if (const QString* message = std::get_if<QString>(&parsed)) {
            if (!message->startsWith(QStringLiteral("line %1: ").arg(line.Number))) {
                fuzz::Broken("an error names its line", *message);
            }
            fuzz::CheckPrintableLine(*message);
        } else if (!std::get<report::PickedDateTime>(parsed).Date.isValid() ||
                   !std::get<report::PickedDateTime>(parsed).Time.isValid()) {
            fuzz::Broken("a line taken is a date and time", input.toPercentEncoding());
        }
    }
    std::fclose(stream);
    // One answer per line: a line ends at each "\n", and the last one needs none.
    const qint64 expected = input.count('\n') + (input.endsWith('\n') ? 0 : 1);
    if (lines != expected) {
        fuzz::Broken("every line gets exactly one answer",
                     QStringLiteral("%1 lines, %2 answers").arg(expected).arg(lines));
    }
    return 0;
}
