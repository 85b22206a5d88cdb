#include "app/command_line/zone_argument.h"

#include <QRegularExpression>
#include <algorithm>
#include <tuple>
#include <vector>

#include "app/command_line/argument_checks.h"
#include "planner/edit_distance.h"

namespace command_line {
namespace {

// The ids of the tz database as Qt knows them, without Qt's own "UTC+01:00"
// style names, which the fixed-offset form covers.
QList<QByteArray> DatabaseIds() {
    QList<QByteArray> ids;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        if (!id.startsWith("UTC+") && !id.startsWith("UTC-")) {
            ids.push_back(id);
        }
    }
    return ids;
}

// "UTC+hh" or "UTC-hh:mm" as seconds east of Greenwich, else nothing.
std::optional<int> FixedOffsetSeconds(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^UTC([+-])(\\d\\d)(?::(\\d\\d))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const int seconds = hours * 3600 + minutes * 60;
    if (minutes >= 60 || seconds > 14 * 3600) {
        return std::nullopt;
    }
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

}  // namespace

std::variant<QTimeZone, QString> ParseZone(const QString& text) {
    if (text == QLatin1String("UTC")) {
        return QTimeZone::utc();
    }
    if (const std::optional<int> offset = FixedOffsetSeconds(text)) {
        return QTimeZone(*offset);
    }
    const QByteArray id = text.toUtf8();
    if (DatabaseIds().contains(id)) {
        return QTimeZone(id);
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

QStringList CloseZoneIds(const QString& text, int count) {
    const std::string typed = text.toLower().toStdString();
    if (typed.empty() || count <= 0) {
        return {};
    }
    const std::size_t limit = std::clamp<std::size_t>(typed.size() / 4 + 1, 1, 3);
    // (prefix first, its extra length or the distance, id)
    std::vector<std::tuple<int, std::size_t, QByteArray>> ranks;
    for (const QByteArray& id : DatabaseIds()) {
        const std::string full = id.toLower().toStdString();
        const std::string city = full.substr(full.rfind('/') + 1);
        if (full.starts_with(typed) || city.starts_with(typed)) {
            ranks.emplace_back(0, full.size() - std::min(full.size(), typed.size()), id);
            continue;
        }
        const std::size_t distance = std::min(planner::EditDistance(typed, full, limit),
                                              planner::EditDistance(typed, city, limit));
        if (distance <= limit) {
            ranks.emplace_back(1, distance, id);
        }
    }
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
