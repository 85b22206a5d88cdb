// A small typed key/value store standing for the per-user registry key of the
// program: text, 32-bit number and binary values. On Windows it is the real
// key HKEY_CURRENT_USER\Software\Quillon\Selvar; elsewhere an INI file
// (Quillon/Selvar.ini in the user's config folder), read in one piece and
// written atomically.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/registry_error.h"

namespace platform {

// The two reading errors of the stored preferences, naming the value and
// where it is stored (RegistryKey::Where): "Invalid data type for 'Name' in
// the settings file ..." and "Failed to get data for 'Name' in ...".
ERegistryException InvalidDataTypeError(const QString& name, const QString& where);
ERegistryException FailedToGetDataError(const QString& name, const QString& where);

// Text (REG_SZ), 32-bit number (REG_DWORD), binary (REG_BINARY); Other is any
// other form found in the store. In the INI file a text is a plain value, a
// binary a QSettings @ByteArray and a number a QSettings @Variant holding an
// integer (see ini_registry_store.cpp).
enum class RegistryValueType { Absent, Text, Number32, Binary, Other };

struct RegistryValue {
    QString Name;
    RegistryValueType Type = RegistryValueType::Absent;
    QString Text;
    qint32 Number = 0;
    QByteArray Binary;
};

// One value of each type, named.
RegistryValue TextValue(const QString& name, const QString& text);
RegistryValue NumberValue(const QString& name, qint32 number);
RegistryValue BinaryValue(const QString& name, const QByteArray& bytes);

class RegistryKey {
  public:
    // Opens the program's key, creating it when it does not exist. An empty
    // path means the default place (on Windows the registry key itself);
    // tests pass a file in a temporary folder, an INI file on every system.
    // Throws ERegistryException when the key cannot be created.
    explicit RegistryKey(const QString& iniPath = QString());
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // The default INI path (unused on Windows).
    static QString DefaultPath();

    // Whether the INI file at `iniPath` exists, without creating it: false
    // only when it is not there; throws ERegistryException when that cannot
    // be told (a folder on the way that cannot be searched, for one).
    static bool Exists(const QString& iniPath);

    // Where the values are stored, for messages: "the settings file
    // /home/me/.config/Quillon/Selvar.ini" or "the registry key ...".
    QString Where() const;

    // A value as stored; Type is Absent when there is none. Throws
    // ERegistryException when the key cannot be read (a file that is not a
    // valid INI file, or larger than 1 MiB, included).
    RegistryValueType TypeOf(const QString& name) const;
    RegistryValue Read(const QString& name) const;

    // Several values as they stood at one moment: an INI file is read once
    // for all of them, so a save running meanwhile is seen whole or not at
    // all. In the order of `names`.
    std::vector<RegistryValue> ReadAll(const QStringList& names) const;

    // Writes every value, or none of them: a failure leaves the stored
    // values as they were and throws ERegistryException. A value of type
    // Absent is deleted; one of type Other cannot be written (throws).
    void WriteAll(const std::vector<RegistryValue>& values);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
