// The registry key as an INI file, through QSettings.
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
// QSettings writes the whole file through a temporary file that replaces the
// old one, so a write stores every value or none.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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

class IniRegistryStore : public RegistryStore {
  public:
    explicit IniRegistryStore(QString path) : path_(std::move(path)) { CreateWhenAbsent(); }

    RegistryValue Read(const QString& name) const override {
        QSettings settings(path_, QSettings::IniFormat);
        ThrowUnlessReadable(settings);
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
        QSettings settings(path_, QSettings::IniFormat);
        // A file QSettings could not fully parse would be rewritten without
        // the lines it skipped: refuse rather than lose them.
        ThrowUnlessReadable(settings);

        std::vector<QVariant> previous;
        for (const RegistryValue& value : values) {
            previous.push_back(settings.value(value.Name));
            if (value.Type == RegistryValueType::Absent) {
                settings.remove(value.Name);
            } else {
                settings.setValue(value.Name, StoredFrom(value));
            }
        }
        settings.sync();
        if (settings.status() == QSettings::NoError) {
            return;
        }
        // The file was not replaced. Put the old values back in QSettings'
        // memory too, so that no later reader in this process sees the
        // values that were never stored.
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (previous[i].isValid()) {
                settings.setValue(values[i].Name, previous[i]);
            } else {
                settings.remove(values[i].Name);
            }
        }
        Fail(QStringLiteral("Cannot write the settings file %1").arg(Native(path_)));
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

    void ThrowUnlessReadable(const QSettings& settings) const {
        switch (settings.status()) {
            case QSettings::NoError:
                return;
            case QSettings::FormatError:
                Fail(QStringLiteral("The settings file %1 cannot be read: it is not a valid "
                                    "INI file")
                         .arg(Native(path_)));
            case QSettings::AccessError:
                break;
        }
        Fail(QStringLiteral("The settings file %1 cannot be read").arg(Native(path_)));
    }

    QString path_;
};

}  // namespace

std::unique_ptr<RegistryStore> OpenIniStore(const QString& path) {
    return std::make_unique<IniRegistryStore>(path);
}

}  // namespace platform
