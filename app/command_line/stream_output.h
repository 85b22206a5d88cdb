// Results written to a C stream, each write checked: a full disk, a closed
// pipe or a closed stream must end the program with a message and status 1,
// never pass as success.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdio>

namespace command_line {

class StreamOutput {
  public:
    // `name` names the stream in the message: "standard output".
    StreamOutput(std::FILE* stream, const char* name);

    // Writes and flushes, so that a reader of a pipe sees each result at
    // once. Nothing more is written after a failure. False once a write has
    // failed.
    bool Write(QByteArrayView bytes);

    // Marks the stream as failed from the start (it was closed).
    void SetClosed();

    bool Failed() const { return !error_.isEmpty(); }
    // "cannot write to standard output: No space left on device".
    const QString& Error() const { return error_; }

  private:
    std::FILE* stream_;
    const char* name_;
    QString error_;
};

}  // namespace command_line
