// The registry key as an INI file in QSettings' format (see
// settings_value_text.h for the forms of the values), read and written as
// bytes through SettingsFile.
//
// Reading: the file is read once for every value asked for at the same time
// (RegistryKey::ReadAll), so a save running meanwhile is seen whole or not at
// all. A file larger than 1 MiB is refused before it is read.
//
// Writing: the new contents are the old ones with the lines of the written
// values changed, and QSaveFile puts them in place of the old file in one
// rename, so a write stores every value or none and keeps everything else
// of the file as it was. Nothing is staged anywhere else. On Linux the
// staging file has no name until just before it replaces the old one; a
// save killed in that moment, or on a system where the staging file is
// named from the start, leaves "Selvar.ini.XXXXXX" beside the file, which
// the next save removes once it is a minute old (younger ones may belong
// to a save still running), so nothing accumulates.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/registry_store.h"
#include "platform/settings_file.h"

namespace platform {

namespace {

// A staging file this old belongs to no running save.
constexpr int kAbandonedAfterSeconds = 60;

[[noreturn]] void Fail(const QString& message) {
    throw ERegistryException(message.toStdString());
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

enum class FileState { Absent, File, NotAFile };

// What stands at `path`. A path that cannot be looked at (a folder on the
// way that cannot be searched, a file where a folder should be) is the same
// error as a file that cannot be read.
FileState StateOf(const QString& path) {
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(FileSystemPath(path), error);
    if (error == std::errc::no_such_file_or_directory) {
        return FileState::Absent;
    }
    if (error) {
        Fail(QStringLiteral("The settings file %1 cannot be read: %2")
                 .arg(Native(path), QString::fromLocal8Bit(error.message())));
    }
    return std::filesystem::is_regular_file(status) ? FileState::File : FileState::NotAFile;
}

class IniRegistryStore : public RegistryStore {
  public:
    explicit IniRegistryStore(QString path) : path_(std::move(path)) { CreateWhenAbsent(); }

    QString Where() const override {
        return QStringLiteral("the settings file %1").arg(Native(path_));
    }

    RegistryValue Read(const QString& name) const override { return Snapshot().Value(name); }

    std::vector<RegistryValue> ReadAll(const QStringList& names) const override {
        const SettingsFile file = Snapshot();
        std::vector<RegistryValue> values;
        for (const QString& name : names) {
            values.push_back(file.Value(name));
        }
        return values;
    }

    void WriteAll(const std::vector<RegistryValue>& values) override {
        for (const RegistryValue& value : values) {
            if (value.Type == RegistryValueType::Other) {
                Fail(QStringLiteral("Cannot write '%1': a value of another type cannot be stored")
                         .arg(value.Name));
            }
            if (value.Name.isEmpty()) {
                Fail(QStringLiteral("Cannot write a value without a name"));
            }
        }
        // A file that cannot be read completely is never replaced: what
        // could not be read could not be kept.
        const QByteArray contents = Snapshot().WithValues(values);
        ThrowUnlessItReadsBack(contents, values);

        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
            !file.commit()) {
            Fail(QStringLiteral("Cannot write the settings file %1: %2")
                     .arg(Native(path_), file.errorString()));
        }
        RemoveAbandonedStagingFiles();
    }

  private:
    // Like the registry key it stands for, the file and its folder exist
    // after every opening.
    void CreateWhenAbsent() const {
        switch (StateOf(path_)) {
            case FileState::File:
                return;
            case FileState::NotAFile:
                Fail(QStringLiteral("The settings file %1 is not a file").arg(Native(path_)));
            case FileState::Absent:
                break;
        }
        const QString folder = QFileInfo(path_).absolutePath();
        if (!QDir().mkpath(folder)) {
            Fail(QStringLiteral("Cannot create the settings folder %1").arg(Native(folder)));
        }
        // Private to the user, as QSettings makes the files it creates.
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else if (StateOf(path_) != FileState::File) {
            Fail(QStringLiteral("Cannot create the settings file %1: %2")
                     .arg(Native(path_), file.errorString()));
        }
    }

    // The file as it is now, read in one piece.
    SettingsFile Snapshot() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(QStringLiteral("The settings file %1 cannot be read: %2")
                     .arg(Native(path_), file.errorString()));
        }
        // The size is looked at first so that a huge file is not read at all;
        // the read stops one byte past the limit in case it grew meanwhile,
        // which the parser then refuses.
        if (file.size() > kSettingsFileLimit) {
            Fail(QStringLiteral("The settings file %1 cannot be read: it is larger than 1 MiB")
                     .arg(Native(path_)));
        }
        QByteArray contents = file.read(kSettingsFileLimit + 1);
        if (file.error() != QFileDevice::NoError) {
            Fail(QStringLiteral("The settings file %1 cannot be read: %2")
                     .arg(Native(path_), file.errorString()));
        }
        std::variant<SettingsFile, QString> parsed = SettingsFile::Parse(std::move(contents));
        if (const QString* refusal = std::get_if<QString>(&parsed)) {
            Fail(QStringLiteral("The settings file %1 cannot be read: %2")
                     .arg(Native(path_), *refusal));
        }
        return std::get<SettingsFile>(std::move(parsed));
    }

    // The new contents must read, and give back each value written, before
    // they replace the file.
    void ThrowUnlessItReadsBack(const QByteArray& contents,
                                const std::vector<RegistryValue>& values) const {
        std::variant<SettingsFile, QString> reread = SettingsFile::Parse(contents);
        bool same = std::holds_alternative<SettingsFile>(reread);
        for (std::size_t i = 0; same && i < values.size(); ++i) {
            // A name given twice: the last value counts.
            const bool givenLater = std::any_of(
                values.begin() + static_cast<std::ptrdiff_t>(i) + 1, values.end(),
                [&](const RegistryValue& later) { return later.Name == values[i].Name; });
            if (givenLater) {
                continue;
            }
            const RegistryValue stored = std::get<SettingsFile>(reread).Value(values[i].Name);
            same = stored.Type == values[i].Type && stored.Text == values[i].Text &&
                   stored.Number == values[i].Number && stored.Binary == values[i].Binary;
        }
        if (!same) {
            Fail(QStringLiteral("Cannot write the settings file %1: it cannot be rewritten "
                                "faithfully")
                     .arg(Native(path_)));
        }
    }

    // QSaveFile's staging files are named after the file and six letters or
    // digits.
    void RemoveAbandonedStagingFiles() const {
        const QFileInfo target(path_);
        const QRegularExpression staging(QLatin1Char('^') +
                                         QRegularExpression::escape(target.fileName()) +
                                         QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        const QDateTime abandoned =
            QDateTime::currentDateTimeUtc().addSecs(-kAbandonedAfterSeconds);
        const QFileInfoList entries =
            target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& entry : entries) {
            if (staging.match(entry.fileName()).hasMatch() && entry.lastModified() < abandoned) {
                QFile::remove(entry.filePath());
            }
        }
    }

    QString path_;
};

}  // namespace

std::unique_ptr<RegistryStore> OpenIniStore(const QString& path) {
    return std::make_unique<IniRegistryStore>(path);
}

bool IniFileExists(const QString& path) {
    switch (StateOf(path)) {
        case FileState::Absent:
            return false;
        case FileState::File:
            return true;
        case FileState::NotAFile:
            break;
    }
    Fail(QStringLiteral("The settings file %1 is not a file").arg(Native(path)));
}

}  // namespace platform
