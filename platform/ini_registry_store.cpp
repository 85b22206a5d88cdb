// The registry key as an INI file, read and written through QSettings.
//
// Forms in the file (all in the [General] section, one line per value):
//   text          Name=text                      (QSettings' own quoting)
//   binary        Name=@ByteArray(\x1\x2...)     (the bytes as they are)
//   32-bit number Name=@Variant(...)             (a QDataStream of an integer)
// An INI line holds no type, so a plain value is always text, even "5". A
// number is a QSettings @Variant holding an int or a long within 32 bits;
// QSettings writes an int as plain text, so this store writes a long. Every
// other form QSettings understands (a list such as "a, b", @Rect, @Size, any
// other @Variant, @Invalid) is a value of another type.
//
// Writing: QSettings lays out the whole new file in a private staging folder,
// and QSaveFile puts it in place of the old one in one rename, so a write
// stores every value or none. (QSettings writing in place would keep the
// values of a failed write in its per-process cache and offer them to every
// later reader as if they were stored.)

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <limits>
#include <utility>

#include "platform/registry_store.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw ERegistryException(message.toStdString());
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool FitsNumber32(qint64 value) {
    return value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

RegistryValue ValueFrom(const QString& name, const QVariant& stored) {
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Other;
    switch (stored.metaType().id()) {
        case QMetaType::QString:
            value.Type = RegistryValueType::Text;
            value.Text = stored.toString();
            break;
        case QMetaType::QByteArray:
            value.Type = RegistryValueType::Binary;
            value.Binary = stored.toByteArray();
            break;
        case QMetaType::Int:
        case QMetaType::Long:
            if (FitsNumber32(stored.toLongLong())) {
                value.Type = RegistryValueType::Number32;
                value.Number = static_cast<qint32>(stored.toLongLong());
            }
            break;
        default:
            break;
    }
    return value;
}

QVariant StoredFrom(const RegistryValue& value) {
    switch (value.Type) {
        case RegistryValueType::Text:
            return value.Text;
        case RegistryValueType::Binary:
            return value.Binary;
        case RegistryValueType::Number32:
            return QVariant::fromValue(static_cast<long>(value.Number));
        case RegistryValueType::Absent:
        case RegistryValueType::Other:
            break;
    }
    return QVariant();
}

// QSettings passes over lines it cannot read (it reports only an unclosed
// section header) and would leave them out when it writes the file again.
// The number of the first such line, 0 when every line is a blank, a
// comment, a section header or a key with "=".
int FirstUnreadableLine(const QByteArray& contents) {
    const QList<QByteArray> lines = contents.split('\n');
    bool continued = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i].trimmed();
        if (i == 0 && line.startsWith("\xEF\xBB\xBF")) {
            line = line.mid(3).trimmed();
        }
        const bool continuation = continued;
        continued = line.endsWith('\\');
        if (continuation || line.isEmpty() || line.startsWith(';') || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[') ? !line.contains(']') : line.indexOf('=') <= 0) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

class IniRegistryStore : public RegistryStore {
  public:
    explicit IniRegistryStore(QString path) : path_(std::move(path)) { CreateWhenAbsent(); }

    RegistryValue Read(const QString& name) const override {
        ThrowUnlessReadable();
        const QSettings settings(path_, QSettings::IniFormat);
        ThrowOnStatus(settings);
        if (!settings.contains(name)) {
            RegistryValue absent;
            absent.Name = name;
            return absent;
        }
        return ValueFrom(name, settings.value(name));
    }

    void WriteAll(const std::vector<RegistryValue>& values) override {
        for (const RegistryValue& value : values) {
            if (value.Type == RegistryValueType::Other) {
                Fail(QStringLiteral("Cannot write '%1': a value of another type cannot be stored")
                         .arg(value.Name));
            }
        }
        // A file that cannot be read completely is never replaced: the part
        // that could not be read would be lost.
        ThrowUnlessReadable();
        const QFileInfo before(path_);
        const QByteArray contents = NewContents(values);

        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
            !file.commit()) {
            Fail(QStringLiteral("Cannot write the settings file %1: %2")
                     .arg(Native(path_), file.errorString()));
        }
        MarkAsChanged(before);
    }

  private:
    // Like the registry key it stands for, the file and its folder exist
    // after every opening.
    void CreateWhenAbsent() const {
        const QFileInfo info(path_);
        if (info.exists()) {
            if (!info.isFile()) {
                Fail(QStringLiteral("The settings file %1 is not a file").arg(Native(path_)));
            }
            return;
        }
        if (!QDir().mkpath(info.absolutePath())) {
            Fail(QStringLiteral("Cannot create the settings folder %1")
                     .arg(Native(info.absolutePath())));
        }
        // Private to the user, as QSettings makes the files it creates.
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else if (!QFileInfo::exists(path_)) {
            Fail(QStringLiteral("Cannot create the settings file %1: %2")
                     .arg(Native(path_), file.errorString()));
        }
    }

    void ThrowUnlessReadable() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(QStringLiteral("The settings file %1 cannot be read: %2")
                     .arg(Native(path_), file.errorString()));
        }
        const int line = FirstUnreadableLine(file.readAll());
        if (line > 0) {
            Fail(QStringLiteral("The settings file %1 cannot be read: line %2 is not a valid "
                                "INI line")
                     .arg(Native(path_))
                     .arg(line));
        }
    }

    void ThrowOnStatus(const QSettings& settings) const {
        if (settings.status() == QSettings::FormatError) {
            Fail(QStringLiteral("The settings file %1 cannot be read: it is not a valid INI file")
                     .arg(Native(path_)));
        }
        if (settings.status() != QSettings::NoError) {
            Fail(QStringLiteral("The settings file %1 cannot be read").arg(Native(path_)));
        }
    }

    // The whole file as it is to be after the write: every value it holds,
    // with the new ones set and the Absent ones removed, laid out by QSettings
    // in a staging file of its own.
    QByteArray NewContents(const std::vector<RegistryValue>& values) const {
        const QSettings current(path_, QSettings::IniFormat);
        ThrowOnStatus(current);

        const QTemporaryDir staging;
        if (!staging.isValid()) {
            Fail(QStringLiteral("Cannot write the settings file %1: no room to prepare it")
                     .arg(Native(path_)));
        }
        const QString stagingPath = staging.filePath(QStringLiteral("Selvar.ini"));
        {
            QSettings next(stagingPath, QSettings::IniFormat);
            for (const QString& key : current.allKeys()) {
                next.setValue(key, current.value(key));
            }
            for (const RegistryValue& value : values) {
                if (value.Type == RegistryValueType::Absent) {
                    next.remove(value.Name);
                } else {
                    next.setValue(value.Name, StoredFrom(value));
                }
            }
            next.sync();
            if (next.status() != QSettings::NoError) {
                Fail(QStringLiteral("Cannot write the settings file %1: no room to prepare it")
                         .arg(Native(path_)));
            }
        }
        QFile staged(stagingPath);
        if (!staged.open(QIODevice::ReadOnly)) {
            // Every value removed: QSettings leaves no file for an empty key.
            return QByteArray();
        }
        return staged.readAll();
    }

    // QSettings re-reads a file only when its size or time stamp changed. A
    // new file of the same size written within the same clock tick would
    // look unchanged to it, so its time is moved on by a millisecond.
    void MarkAsChanged(const QFileInfo& before) const {
        const QFileInfo after(path_);
        if (after.size() != before.size() || after.lastModified() != before.lastModified()) {
            return;
        }
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly)) {
            file.setFileTime(before.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
        }
    }

    QString path_;
};

}  // namespace

std::unique_ptr<RegistryStore> OpenIniStore(const QString& path) {
    return std::make_unique<IniRegistryStore>(path);
}

}  // namespace platform
