// The local dates and times selvar-report reads, on the command line and on
// standard input.
#pragma once

#include <QDate>
#include <QStringView>
#include <QTime>
#include <optional>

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

}  // namespace report
