// What the fuzz targets hold the code to besides not crashing: a broken
// promise stops the run with a message, as a crash would.
#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void Broken(const char* promise, const QString& detail) {
    std::fprintf(stderr, "broken promise: %s: %s\n", promise, detail.toUtf8().constData());
    std::abort();
}

// One line, every character printable.
inline void CheckPrintableLine(const QString& message) {
    for (const char32_t c : message.toUcs4()) {
        if (!QChar::isPrint(c) || c == 0x2028 || c == 0x2029) {
            Broken("a message is one printable line", message);
        }
    }
}

}  // namespace fuzz
