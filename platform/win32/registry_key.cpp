/*
 * Wraps one open registry key: typed Values are turned into RawValues (a registry type and its
 * bytes) for writing, and raw ones back into Values by the reading rules. Reads ask for the size
 * first and ask again while the value grows. WriteAll first rejects kinds it cannot store, then
 * saves every old raw value, writes in order and, on a failure, restores the earlier ones before
 * throwing. The key handle is opened in the constructor and closed in the destructor, which is why
 * a RegistryKey cannot be copied.
 */
#include "platform/win32/registry_key.h"

#include <cstring>
#include <utility>

namespace platform::win32 {

namespace {

// UTF-8 of a wide string, for messages.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return std::string();
    }
    const int wide = static_cast<int>(text.size());
    // The first call, with no buffer, returns the number of bytes needed; the second fills a
    // string of exactly that size.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

[[noreturn]] void Fail(const std::string& message) {
    throw ERegistryException(message);
}

RawValue RawFrom(const Value& value) {
    RawValue raw;
    const auto append = [&raw](const void* bytes, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        // Replaces Data rather than adding to it; each kind calls it once.
        raw.Data.assign(first, first + size);
    };
    switch (value.Kind) {
        case ValueKind::Text:
            raw.Exists = true;
            raw.Type = REG_SZ;
            // With its terminating null character, as the registry keeps text.
            append(value.Text.c_str(), (value.Text.size() + 1) * sizeof(wchar_t));
            break;
        case ValueKind::Number32: {
            raw.Exists = true;
            raw.Type = REG_DWORD;
            // The cast keeps the bit pattern, so -1 is stored as 0xFFFFFFFF and read back as -1.
            const auto number = static_cast<DWORD>(value.Number);
            append(&number, sizeof number);
            break;
        }
        case ValueKind::Binary:
            raw.Exists = true;
            raw.Type = REG_BINARY;
            append(value.Binary.data(), value.Binary.size());
            break;
        // Exists stays false, which WriteRaw turns into deleting the value.
        case ValueKind::Absent:
        case ValueKind::Other:
            break;
    }
    return raw;
}

// The value a raw one is read as, by the reading rules.
Value ValueFromRaw(std::wstring name, const RawValue& raw) {
    Value value = AbsentValue(std::move(name));
    if (!raw.Exists) {
        return value;
    }
    // Starts as Other, so a type not handled below, or a REG_DWORD of the wrong size, is read as
    // Other.
    value.Kind = ValueKind::Other;
    switch (raw.Type) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            // Stored text may or may not end in a null character; an odd
            // last byte is no character.
            std::wstring text(raw.Data.size() / sizeof(wchar_t), L'\0');
            std::memcpy(text.data(), raw.Data.data(), text.size() * sizeof(wchar_t));
            // Cuts at the first null character, so a stored "ab\0" and an unterminated "ab" both
            // give "ab".
            text.resize(std::wcslen(text.c_str()));
            value.Kind = ValueKind::Text;
            value.Text = std::move(text);
            break;
        }
        case REG_DWORD:
            if (raw.Data.size() == sizeof(DWORD)) {
                value.Kind = ValueKind::Number32;
                std::memcpy(&value.Number, raw.Data.data(), sizeof(DWORD));
            }
            break;
        case REG_BINARY:
            value.Kind = ValueKind::Binary;
            value.Binary = raw.Data;
            break;
        default:
            break;
    }
    return value;
}

}  // namespace

Value AbsentValue(std::wstring name) {
    Value value;
    value.Name = std::move(name);
    return value;
}

Value TextValue(std::wstring name, std::wstring text) {
    Value value = AbsentValue(std::move(name));
    value.Kind = ValueKind::Text;
    value.Text = std::move(text);
    return value;
}

Value NumberValue(std::wstring name, std::int32_t number) {
    Value value = AbsentValue(std::move(name));
    value.Kind = ValueKind::Number32;
    value.Number = number;
    return value;
}

Value BinaryValue(std::wstring name, std::vector<std::uint8_t> bytes) {
    Value value = AbsentValue(std::move(name));
    value.Kind = ValueKind::Binary;
    value.Binary = std::move(bytes);
    return value;
}

RegistryKey::RegistryKey(HKEY root, std::wstring subKey) {
    const LSTATUS status =
        RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key_, nullptr);
    if (status != ERROR_SUCCESS) {
        // The throw leaves the constructor, so the destructor never runs for a key that was not
        // opened.
        Fail("Failed to create key " + Utf8(subKey));
    }
}

RegistryKey::~RegistryKey() {
    RegCloseKey(key_);
}

Value RegistryKey::Read(const std::wstring& name) const {
    return ValueFromRaw(name, ReadRaw(name));
}

RawValue RegistryKey::ReadRaw(const std::wstring& name) const {
    RawValue raw;
    LSTATUS status = ERROR_MORE_DATA;
    // The value can grow between asking for its size and reading it.
    while (status == ERROR_MORE_DATA) {
        DWORD size = 0;
        status = RegQueryValueExW(key_, name.c_str(), nullptr, &raw.Type, nullptr, &size);
        if (status != ERROR_SUCCESS) {
            break;
        }
        raw.Data.resize(size);
        status = RegQueryValueExW(key_, name.c_str(), nullptr, &raw.Type, raw.Data.data(), &size);
        // The second call reports the bytes it actually wrote, which may be fewer than were asked
        // for.
        raw.Data.resize(size);
    }
    // A missing value, reported by either call, is no error: it gives an absent RawValue.
    if (status == ERROR_FILE_NOT_FOUND) {
        return RawValue{};
    }
    if (status != ERROR_SUCCESS) {
        Fail(FailedToGetDataMessage(Utf8(name)));
    }
    raw.Exists = true;
    return raw;
}

void RegistryKey::WriteAll(const std::vector<Value>& values) {
    std::vector<RawValue> previous;
    // Every value is checked before anything is read or written, so one of kind Other leaves the
    // key untouched.
    for (const Value& value : values) {
        if (value.Kind == ValueKind::Other) {
            Fail("Cannot write '" + Utf8(value.Name) +
                 "': a value of another type cannot be stored");
        }
    }
    // All old values are read before the first write; a read that fails throws while nothing has
    // changed yet.
    for (const Value& value : values) {
        previous.push_back(ReadRaw(value.Name));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!WriteRaw(values[i].Name, RawFrom(values[i]))) {
            // Back to the old values, latest first, so that a name written
            // twice ends as it was before the first write.
            for (std::size_t j = i; j-- > 0;) {
                // Failures while restoring are ignored; the error then thrown names the value
                // whose write failed.
                WriteRaw(values[j].Name, previous[j]);
            }
            Fail("Failed to set data for '" + Utf8(values[i].Name) + "'");
        }
    }
}

bool RegistryKey::WriteRaw(const std::wstring& name, const RawValue& raw) {
    if (!raw.Exists) {
        // Deleting a value that is already missing counts as success, so writing an absent value
        // twice does no harm.
        const LSTATUS status = RegDeleteValueW(key_, name.c_str());
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    return RegSetValueExW(key_, name.c_str(), 0, raw.Type, raw.Data.data(),
                          static_cast<DWORD>(raw.Data.size())) == ERROR_SUCCESS;
}

}  // namespace platform::win32
