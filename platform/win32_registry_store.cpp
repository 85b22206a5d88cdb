// The registry key HKEY_CURRENT_USER\Software\Quillon\Selvar as the
// preference store on Windows: the plain Win32 key (platform/win32), with its
// values turned into Qt's types and back.
#ifdef _WIN32

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/registry_store.h"
#include "platform/win32/registry_key.h"

namespace platform {

namespace {

// The TextValue, NumberValue and BinaryValue called here are the store's own, not the win32 ones;
// an Absent stored value leaves only the name set.
RegistryValue FromWin32(const QString& name, const win32::Value& stored) {
    RegistryValue value;
    value.Name = name;
    switch (stored.Kind) {
        case win32::ValueKind::Absent:
            break;
        case win32::ValueKind::Text:
            value = TextValue(name, QString::fromStdWString(stored.Text));
            break;
        case win32::ValueKind::Number32:
            value = NumberValue(name, stored.Number);
            break;
        case win32::ValueKind::Binary:
            value =
                BinaryValue(name, QByteArray(reinterpret_cast<const char*>(stored.Binary.data()),
                                             static_cast<qsizetype>(stored.Binary.size())));
            break;
        case win32::ValueKind::Other:
            // Kept as Other so that a caller can tell a value of an unknown registry type from a
            // missing one.
            value.Type = RegistryValueType::Other;
            break;
    }
    return value;
}

win32::Value ToWin32(const RegistryValue& value) {
    std::wstring name = value.Name.toStdWString();
    switch (value.Type) {
        case RegistryValueType::Text:
            return win32::TextValue(std::move(name), value.Text.toStdWString());
        case RegistryValueType::Number32:
            return win32::NumberValue(std::move(name), value.Number);
        case RegistryValueType::Binary: {
            // The bytes of the QByteArray are copied into the vector the win32 Value holds.
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.Binary.constData());
            return win32::BinaryValue(std::move(name), {bytes, bytes + value.Binary.size()});
        }
        case RegistryValueType::Other: {
            // Passed on as Other, so win32::RegistryKey::WriteAll rejects the whole batch and
            // writes nothing.
            win32::Value other = win32::AbsentValue(std::move(name));
            other.Kind = win32::ValueKind::Other;
            return other;
        }
        case RegistryValueType::Absent:
            break;
    }
    // Absent leaves the switch and becomes an absent win32 value, which WriteAll deletes from the
    // key.
    return win32::AbsentValue(std::move(name));
}

class Win32RegistryStore : public RegistryStore {
  public:
    // The key is opened here, and a failure throws ERegistryException, so a store never exists
    // without its key.
    Win32RegistryStore() : key_(HKEY_CURRENT_USER, win32::kProgramSubKey) {}

    RegistryValue Read(const QString& name) const override {
        return FromWin32(name, key_.Read(name.toStdWString()));
    }

    void WriteAll(const std::vector<RegistryValue>& values) override {
        // All values are converted first and handed over in one call, so the key's all-or-none
        // writing covers the whole list.
        std::vector<win32::Value> stored;
        stored.reserve(values.size());
        for (const RegistryValue& value : values) {
            stored.push_back(ToWin32(value));
        }
        key_.WriteAll(stored);
    }

  private:
    win32::RegistryKey key_;
};

}  // namespace

std::unique_ptr<RegistryStore> OpenWin32Store() {
    return std::make_unique<Win32RegistryStore>();
}

}  // namespace platform

#endif  // _WIN32
