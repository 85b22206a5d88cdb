// The lines of a batch on standard input, read as bytes: a null byte, a
// byte that is no UTF-8 or a line of any length neither ends the input nor
// cuts a line short, so every line of the input gets its one result.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace report {

// A longer line is answered as too long; only this much of it is kept.
inline constexpr qsizetype kLongestBatchLine = 1000;

struct BatchLine {
    qint64 Number = 0;     // from 1
    QByteArray Bytes;      // without the line break ("\n" or "\r\n")
    bool TooLong = false;  // Bytes then holds its first kLongestBatchLine bytes
};

class BatchInput {
  public:
    explicit BatchInput(std::FILE* stream);

    // The next line; false at the end of the input or once a read failed.
    // The last line needs no line break. A UTF-8 byte order mark at the very
    // start is no part of the first line.
    bool Next(BatchLine& line);

    // Marks the input as failed from the start (it was closed).
    void SetClosed();

    bool Failed() const { return !error_.isEmpty(); }
    // "cannot read standard input: Is a directory".
    const QString& Error() const { return error_; }

  private:
    // Reads more into the buffer; false at the end or on a failure.
    bool Fill();

    std::FILE* stream_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qint64 number_ = 0;
    bool atEnd_ = false;
    QString error_;
};

}  // namespace report
