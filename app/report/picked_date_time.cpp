/*
 * Reads the local dates and times a report is asked for, from command-line values and from batch
 * lines. The regular expressions fix the digit layout, then QDate and QTime decide whether the
 * numbers form a real date or time. ParsePickedDateTime splits a line into its date and time
 * pieces and hands each piece to those two parsers. ParseBatchLine wraps it for raw batch bytes
 * and turns every failure into a message that names the line.
 */
#include "app/report/picked_date_time.h"

#include <QRegularExpression>

#include "app/command_line/argument_checks.h"

namespace report {

namespace {

// The digits are matched here, so a sign, a blank or a short field never
// reaches the number conversion.
const QRegularExpression kDatePattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
const QRegularExpression kTimePattern(QStringLiteral("^(\\d{2}):(\\d{2})(?::(\\d{2}))?$"));
// Any run of whitespace matches, so a tab or several spaces between the date and the time split
// the same way as one space.
const QRegularExpression kBlanks(QStringLiteral("\\s+"));

}  // namespace

std::optional<QDate> ParsePickedDate(QStringView text) {
    const QRegularExpressionMatch match = kDatePattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    // The pattern admits impossible dates such as 2023-02-30, which QDate rejects. The year range
    // is checked on its own, so 1599-12-31 matches the pattern and is still refused.
    if (!date.isValid() || date.year() < kFirstReportYear || date.year() > kLastReportYear) {
        return std::nullopt;
    }
    return date;
}

std::optional<QTime> ParsePickedTime(QStringView text) {
    const QRegularExpressionMatch match = kTimePattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // "12:30" leaves group 3 uncaptured and takes 0 seconds. "24:00" or "12:60" match the pattern
    // but QTime finds them invalid below.
    const int seconds = match.hasCaptured(3) ? match.capturedView(3).toInt() : 0;
    const QTime time(match.capturedView(1).toInt(), match.capturedView(2).toInt(), seconds);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

std::optional<PickedDateTime> ParsePickedDateTime(QStringView text) {
    // Trimming first keeps outer blanks from adding empty pieces. An empty or blank text gives one
    // empty piece, and the count refuses it.
    const QStringList parts = text.trimmed().toString().split(kBlanks);
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<QDate> date = ParsePickedDate(parts[0]);
    const std::optional<QTime> time = ParsePickedTime(parts[1]);
    if (!date || !time) {
        return std::nullopt;
    }
    return PickedDateTime{*date, *time};
}

std::variant<PickedDateTime, QString> ParseBatchLine(QByteArrayView bytes, qint64 number,
                                                     bool tooLong) {
    const QString expected =
        QStringLiteral(
            "line %1: expected YYYY-MM-DD HH:MM:SS with a date from 1600-01-01 to "
            "3999-12-31, got ")
            .arg(number);
    // This is checked before the UTF-8 test, so a cut line is reported by its length, whatever its
    // kept bytes hold.
    if (tooLong) {
        return expected + QStringLiteral("a line of more than %1 bytes").arg(bytes.size());
    }
    if (!bytes.isValidUtf8()) {
        return QStringLiteral("line %1: not UTF-8 text: %2")
            .arg(number)
            .arg(command_line::QuotedBytes(bytes));
    }
    const QString text = QString::fromUtf8(bytes);
    if (const std::optional<PickedDateTime> picked = ParsePickedDateTime(text)) {
        return *picked;
    }
    // The quoted text is trimmed, so the outer blanks that parsing ignored are not shown either.
    return expected + command_line::Quoted(text.trimmed());
}

}  // namespace report
