// Temporary settings files for the tests of the preference store.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace platform_test {

class SettingsFolder {
  public:
    bool IsValid() const { return dir_.isValid(); }

    // A path in a folder that does not exist yet, as on a first start.
    QString Path() const { return dir_.filePath(QStringLiteral("Quillon/Selvar.ini")); }

    // A settings file typed by hand.
    void WriteByHand(const QByteArray& contents) const {
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        QFile file(Path());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
    }

    QByteArray Contents() const {
        QFile file(Path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // A copy of the file under a name this process has never opened, so that
    // reading it shows what the file holds, not what QSettings remembers.
    QString FreshCopy() {
        const QString copy = dir_.filePath(QStringLiteral("copy%1.ini").arg(++copies_));
        QFile::copy(Path(), copy);
        return copy;
    }

    QString Folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    int copies_ = 0;
};

}  // namespace platform_test
