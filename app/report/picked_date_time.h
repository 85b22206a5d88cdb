// The local dates and times selvar-report reads, on the command line and on
// standard input.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>
#include <variant>

namespace report {

// The dates the calendar covers.
inline constexpr int kFirstReportYear = 1600;
inline constexpr int kLastReportYear = 3999;

struct PickedDateTime {
    QDate Date;
    QTime Time;
};

// "YYYY-MM-DD", a real date of the years 1600 to 3999.
std::optional<QDate> ParsePickedDate(QStringView text);

// "HH:MM" or "HH:MM:SS", 24-hour.
std::optional<QTime> ParsePickedTime(QStringView text);

// "YYYY-MM-DD HH:MM:SS" (seconds optional), blanks around it ignored.
std::optional<PickedDateTime> ParsePickedDateTime(QStringView text);

// Line `number` of a batch, as bytes: UTF-8 text of ParsePickedDateTime's
// form (a byte order mark before it is no part of it, as where files were
// joined), else the message of its error result, which names the line and
// shows what it holds on one printable line. `tooLong`: the line was longer
// than the bytes given (BatchInput cuts it).
std::variant<PickedDateTime, QString> ParseBatchLine(QByteArrayView bytes, qint64 number,
                                                     bool tooLong);

}  // namespace report
