#include "platform/time_zone_ids.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

namespace platform {

namespace {

// Where Qt reads the tz database on systems that keep it as files.
const char* const kZoneFolders[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/",
                                    "/usr/share/lib/zoneinfo/"};

// Names in the folder that are no zones of their own: the system's link to
// its zone, a rule file of the old POSIX form, and copies of the database
// for other conventions.
bool IsFolderHousekeeping(const QByteArray& id) {
    return id == "localtime" || id == "posixrules" || id.startsWith("posix/") ||
           id.startsWith("right/");
}

// A zone file of the database: its path is made of the id's own parts
// only, and it starts with the tz database's magic "TZif".
bool IsZoneFile(const QByteArray& id) {
    static const QRegularExpression idForm(
        QStringLiteral("^[A-Za-z0-9_+-]+(?:/[A-Za-z0-9_+-]+)*$"));
    if (!idForm.match(QString::fromLatin1(id)).hasMatch() || IsFolderHousekeeping(id)) {
        return false;
    }
    for (const char* folder : kZoneFolders) {
        QFile file(QString::fromLatin1(folder) + QString::fromLatin1(id));
        if (file.open(QIODevice::ReadOnly)) {
            return file.read(4) == "TZif";
        }
    }
    return false;
}

}  // namespace

bool IsTimeZoneId(const QByteArray& id) {
    if (id.isEmpty() || id.startsWith("UTC+") || id.startsWith("UTC-")) {
        return false;
    }
    if (QTimeZone::isTimeZoneIdAvailable(id)) {
        return true;
    }
    return IsZoneFile(id) && QTimeZone(id).isValid();
}

QList<QByteArray> ListedTimeZoneIds() {
    QList<QByteArray> ids;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        if (!id.startsWith("UTC+") && !id.startsWith("UTC-")) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace platform
