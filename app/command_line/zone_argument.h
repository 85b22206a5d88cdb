// The --zone argument: a zone id of the system's tz database
// ("Europe/Berlin", old aliases such as "Asia/Calcutta" too), "UTC", or a
// fixed offset "UTC+hh" / "UTC-hh:mm" up to 14 hours in the ISO sense
// (UTC+02:00 is two hours ahead of UT), "UTC" in any case. Anything else
// (words, abbreviations such as IST, POSIX rules) is refused with up to five
// close ids, so that a typing slip never runs silently in another zone.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <variant>

namespace command_line {

// The zone, or the message ("unknown time zone 'Europe/Berln'; close ids:
// Europe/Berlin, Europe/Bern, ...") without the option's name.
std::variant<QTimeZone, QString> ParseZone(const QString& text);

// Reads the zone into `zone` as ParseZone does: an empty text when it reads,
// else the refusal that follows the option's name in a message.
QString ReadZone(const QString& text, QTimeZone& zone);

// Up to `count` ids of the database close to `text`: those that start with
// it or whose last part (the city) does, then those a few edits away,
// closest first; case is ignored.
QStringList CloseZoneIds(const QString& text, int count);

}  // namespace command_line
