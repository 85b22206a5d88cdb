/*
 * Reads the --zone text in a fixed order: plain "UTC", then a full fixed offset, then an id of the
 * system's tz database, else a refusal. The refusal explains the offset format for text that
 * starts like an offset. For any other text it lists close ids, which CloseZoneIds ranks with
 * prefix matches first and then by edit distance. ReadZone wraps ParseZone to give the same
 * empty-or-refusal convention as the other Read functions.
 */
#include "app/command_line/zone_argument.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/command_line/argument_checks.h"
#include "planner/edit_distance.h"
#include "platform/time_zone_ids.h"

namespace command_line {
namespace {

// The largest offset of a fixed zone: the tz database's zones run from
// UTC-12 to UTC+14.
constexpr int kLargestOffsetSeconds = 14 * 3600;

// "UTC+hh" or "UTC-hh:mm" in any case, as seconds east of Greenwich, else
// nothing. The ISO sense: UTC+02:00 is two hours ahead of UT (POSIX TZ
// settings count the other way, which is why they are not taken here).
std::optional<int> FixedOffsetSeconds(const QString& text) {
    // Hours must have two digits and minutes are optional; "UTC+2" fails here and
    // LooksLikeAnOffset catches it later.
    static const QRegularExpression form(QStringLiteral("^UTC([+-])(\\d\\d)(?::(\\d\\d))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const int seconds = hours * 3600 + minutes * 60;
    // "UTC+14:00" (50400 s) is accepted, "UTC+14:30" (52200 s) and "UTC+02:75" are refused. The
    // limit applies before the sign, so west offsets also reach 14 hours.
    if (minutes >= 60 || seconds > kLargestOffsetSeconds) {
        return std::nullopt;
    }
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// "UTC+2", "utc-530": an offset meant, but not written in full.
bool LooksLikeAnOffset(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^UTC[+-]\\d"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form.match(text).hasMatch();
}

}  // namespace

std::variant<QTimeZone, QString> ParseZone(const QString& text) {
    // Taken before the offset form, so "utc" gives QTimeZone::utc() rather than a fixed zone of
    // offset 0.
    if (text.compare(QLatin1String("UTC"), Qt::CaseInsensitive) == 0) {
        return QTimeZone::utc();
    }
    if (const std::optional<int> offset = FixedOffsetSeconds(text)) {
        return QTimeZone(*offset);
    }
    const QByteArray id = text.toUtf8();
    if (platform::IsTimeZoneId(id)) {
        return QTimeZone(id);
    }
    // Comes after the id lookup. Offset-like text that fails the full form, such as "UTC+2",
    // "UTC+15" or "UTC+02:75", gets the format hint instead of close ids.
    if (LooksLikeAnOffset(text)) {
        return QStringLiteral(
                   "unknown time zone %1; write a fixed offset as UTC+hh or UTC+hh:mm, up to 14 "
                   "hours, such as UTC+02 or UTC-03:30")
            .arg(Quoted(text));
    }
    const QStringList close = CloseZoneIds(text, 5);
    if (close.isEmpty()) {
        return QStringLiteral(
                   "unknown time zone %1; give a zone id such as Europe/Berlin, UTC or UTC+01:00")
            .arg(Quoted(text));
    }
    return QStringLiteral("unknown time zone %1; close ids: %2")
        .arg(Quoted(text), close.join(QStringLiteral(", ")));
}

QString ReadZone(const QString& text, QTimeZone& zone) {
    auto parsed = ParseZone(text);
    if (QString* refusal = std::get_if<QString>(&parsed)) {
        return std::move(*refusal);
    }
    zone = std::get<QTimeZone>(std::move(parsed));
    return QString();
}

QStringList CloseZoneIds(const QString& text, int count) {
    const std::string typed = text.toLower().toStdString();
    if (typed.empty() || count <= 0) {
        return {};
    }
    // The edit distance allowed grows with the length of the text: up to 3 characters allow 1, 4
    // to 7 allow 2, and 8 or more allow 3. "berln" (5) allows 2.
    const std::size_t limit = std::clamp<std::size_t>(typed.size() / 4 + 1, 1, 3);
    // (prefix first, its extra length or the distance, id)
    std::vector<std::tuple<int, std::size_t, QByteArray>> ranks;
    for (const QByteArray& id : platform::ListedTimeZoneIds()) {
        const std::string full = id.toLower().toStdString();
        // For an id without "/", rfind gives npos, and npos + 1 wraps to 0, so the city is the
        // whole id ("utc").
        const std::string city = full.substr(full.rfind('/') + 1);
        if (full.starts_with(typed) || city.starts_with(typed)) {
            // Prefix matches rank by how many characters they add beyond the typed text, so the
            // shortest completions come first.
            ranks.emplace_back(0, full.size() - std::min(full.size(), typed.size()), id);
            continue;
        }
        // Both the full id and its city are compared, and the smaller distance counts; "berln" is
        // one edit from the city "berlin".
        const std::size_t distance = std::min(planner::EditDistance(typed, full, limit),
                                              planner::EditDistance(typed, city, limit));
        if (distance <= limit) {
            ranks.emplace_back(1, distance, id);
        }
    }
    // Tuples sort on rank kind first, so every prefix match comes before every near match. Ties on
    // the second value fall to byte order of the id.
    std::sort(ranks.begin(), ranks.end());
    QStringList close;
    for (const auto& rank : ranks) {
        if (close.size() == count) {
            break;
        }
        close << QString::fromUtf8(std::get<2>(rank));
    }
    return close;
}

}  // namespace command_line
