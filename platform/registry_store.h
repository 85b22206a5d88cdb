// The back ends of RegistryKey: an INI file through QSettings, and on Windows
// the real registry key. Internal to the platform layer.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/registry_key.h"

namespace platform {

class RegistryStore {
  public:
    virtual ~RegistryStore() = default;
    virtual RegistryValue Read(const QString& name) const = 0;
    // The values of one moment, where the store can give them; by default
    // one read after the other.
    virtual std::vector<RegistryValue> ReadAll(const QStringList& names) const {
        std::vector<RegistryValue> values;
        for (const QString& name : names) {
            values.push_back(Read(name));
        }
        return values;
    }
    // For messages, as RegistryKey::Where.
    virtual QString Where() const {
        return QStringLiteral("the registry key HKEY_CURRENT_USER\\Software\\Quillon\\Selvar");
    }
    // All values or none; throws ERegistryException on failure.
    virtual void WriteAll(const std::vector<RegistryValue>& values) = 0;
};

// Opens (and creates when absent) the INI file at `path` and its folder.
std::unique_ptr<RegistryStore> OpenIniStore(const QString& path);

// Whether the INI file exists; see RegistryKey::Exists.
bool IniFileExists(const QString& path);

#ifdef _WIN32
// Opens (and creates when absent) HKEY_CURRENT_USER\Software\Quillon\Selvar.
std::unique_ptr<RegistryStore> OpenWin32Store();
#endif

}  // namespace platform
