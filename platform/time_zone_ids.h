// The zone ids of the system's tz database, as a command line may name them.
#pragma once

#include <QByteArray>
#include <QList>

namespace platform {

// Whether `id` names a zone of the system's tz database: every id Qt lists
// and, where the database lies in a folder of zone files, every file of it,
// so that the old aliases (Asia/Calcutta, US/Pacific, GMT) count too.
// Abbreviations (IST, CEST) and words are no ids.
bool IsTimeZoneId(const QByteArray& id);

// The ids Qt lists, without its own "UTC+01:00" names; for suggestions.
QList<QByteArray> ListedTimeZoneIds();

}  // namespace platform
