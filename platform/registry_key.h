// A small typed key/value store standing for the per-user registry key of the
// program: text, 32-bit number and binary values. On Windows it is the real
// key HKEY_CURRENT_USER\Software\Quillon\Selvar; elsewhere an INI file
// (Quillon/Selvar.ini in the user's config folder), written atomically.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// Errors of the store: an invalid data type, failed to get data, or a
// failure to open or write the key. The message names the value.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RegistryValueType { Absent, Text, Number32, Binary, Other };

struct RegistryValue {
    QString Name;
    RegistryValueType Type = RegistryValueType::Absent;
    QString Text;
    qint32 Number = 0;
    QByteArray Binary;
};

class RegistryKey {
public:
    // Opens the program's key, creating it when it does not exist. An empty
    // path means the default place; tests pass a file in a temporary folder.
    explicit RegistryKey(const QString& iniPath = QString());
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // The default INI path (unused on Windows).
    static QString DefaultPath();

    RegistryValueType TypeOf(const QString& name) const;
    RegistryValue Read(const QString& name) const;

    // Writes every value, or none of them: a failure leaves the stored
    // values as they were and throws ERegistryException.
    void WriteAll(const std::vector<RegistryValue>& values);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
