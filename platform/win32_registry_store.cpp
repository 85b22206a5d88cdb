// The registry key HKEY_CURRENT_USER\Software\Quillon\Selvar through the
// Win32 API: REG_SZ text, REG_DWORD numbers, REG_BINARY data.
#ifdef _WIN32

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/registry_store.h"

// After the Qt headers, without the min and max macros.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace platform {

namespace {

constexpr wchar_t kSubKey[] = L"Software\\Quillon\\Selvar";

[[noreturn]] void Fail(const QString& message) {
    throw ERegistryException(message.toStdString());
}

// A value exactly as the registry holds it.
struct RawValue {
    bool Exists = false;
    DWORD Type = REG_NONE;
    std::vector<BYTE> Data;
};

RegistryValue Typed(const QString& name, const RawValue& raw) {
    RegistryValue value;
    value.Name = name;
    if (!raw.Exists) {
        return value;
    }
    value.Type = RegistryValueType::Other;
    switch (raw.Type) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            // Stored text may or may not end in a null character.
            std::wstring text(reinterpret_cast<const wchar_t*>(raw.Data.data()),
                              raw.Data.size() / sizeof(wchar_t));
            text.resize(std::wcslen(text.c_str()));
            value.Type = RegistryValueType::Text;
            value.Text = QString::fromStdWString(text);
            break;
        }
        case REG_DWORD:
            if (raw.Data.size() == sizeof(DWORD)) {
                value.Type = RegistryValueType::Number32;
                std::memcpy(&value.Number, raw.Data.data(), sizeof(DWORD));
            }
            break;
        case REG_BINARY:
            value.Type = RegistryValueType::Binary;
            value.Binary = QByteArray(reinterpret_cast<const char*>(raw.Data.data()),
                                      static_cast<qsizetype>(raw.Data.size()));
            break;
        default:
            break;
    }
    return value;
}

class Win32RegistryStore : public RegistryStore {
  public:
    Win32RegistryStore() {
        const LSTATUS status =
            RegCreateKeyExW(HKEY_CURRENT_USER, kSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key_, nullptr);
        if (status != ERROR_SUCCESS) {
            Fail(QStringLiteral("Failed to create key Software\\Quillon\\Selvar"));
        }
    }

    ~Win32RegistryStore() override { RegCloseKey(key_); }

    Win32RegistryStore(const Win32RegistryStore&) = delete;
    Win32RegistryStore& operator=(const Win32RegistryStore&) = delete;

    RegistryValue Read(const QString& name) const override { return Typed(name, ReadRaw(name)); }

    // All or none: the old values are read first and put back, bytes and
    // type as they were, when a later write fails.
    void WriteAll(const std::vector<RegistryValue>& values) override {
        std::vector<RawValue> previous;
        for (const RegistryValue& value : values) {
            if (value.Type == RegistryValueType::Other) {
                Fail(QStringLiteral("Cannot write '%1': a value of another type cannot be stored")
                         .arg(value.Name));
            }
            previous.push_back(ReadRaw(value.Name));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!WriteRaw(values[i].Name, RawFrom(values[i]))) {
                for (std::size_t j = 0; j < i; ++j) {
                    WriteRaw(values[j].Name, previous[j]);
                }
                Fail(QStringLiteral("Failed to set data for '%1'").arg(values[i].Name));
            }
        }
    }

  private:
    RawValue ReadRaw(const QString& name) const {
        const std::wstring wide = name.toStdWString();
        RawValue raw;
        LSTATUS status = ERROR_MORE_DATA;
        // The value can grow between asking for its size and reading it.
        while (status == ERROR_MORE_DATA) {
            DWORD size = 0;
            status = RegQueryValueExW(key_, wide.c_str(), nullptr, &raw.Type, nullptr, &size);
            if (status != ERROR_SUCCESS) {
                break;
            }
            raw.Data.resize(size);
            status =
                RegQueryValueExW(key_, wide.c_str(), nullptr, &raw.Type, raw.Data.data(), &size);
            raw.Data.resize(size);
        }
        if (status == ERROR_FILE_NOT_FOUND) {
            return RawValue{};
        }
        if (status != ERROR_SUCCESS) {
            Fail(QStringLiteral("Failed to get data for '%1'").arg(name));
        }
        raw.Exists = true;
        return raw;
    }

    static RawValue RawFrom(const RegistryValue& value) {
        RawValue raw;
        raw.Exists = value.Type != RegistryValueType::Absent;
        switch (value.Type) {
            case RegistryValueType::Text: {
                const std::wstring text = value.Text.toStdWString();
                const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
                raw.Type = REG_SZ;
                raw.Data.assign(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
                break;
            }
            case RegistryValueType::Number32: {
                const DWORD number = static_cast<DWORD>(value.Number);
                const auto* bytes = reinterpret_cast<const BYTE*>(&number);
                raw.Type = REG_DWORD;
                raw.Data.assign(bytes, bytes + sizeof number);
                break;
            }
            case RegistryValueType::Binary: {
                const auto* bytes = reinterpret_cast<const BYTE*>(value.Binary.constData());
                raw.Type = REG_BINARY;
                raw.Data.assign(bytes, bytes + value.Binary.size());
                break;
            }
            case RegistryValueType::Absent:
            case RegistryValueType::Other:
                break;
        }
        return raw;
    }

    bool WriteRaw(const QString& name, const RawValue& raw) {
        const std::wstring wide = name.toStdWString();
        if (!raw.Exists) {
            const LSTATUS status = RegDeleteValueW(key_, wide.c_str());
            return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
        }
        return RegSetValueExW(key_, wide.c_str(), 0, raw.Type, raw.Data.data(),
                              static_cast<DWORD>(raw.Data.size())) == ERROR_SUCCESS;
    }

    HKEY key_ = nullptr;
};

}  // namespace

std::unique_ptr<RegistryStore> OpenWin32Store() {
    return std::make_unique<Win32RegistryStore>();
}

}  // namespace platform

#endif  // _WIN32
