// One registry key of the current user through the Win32 API, in plain C++
// with standard types: the program's preference store on Windows. The Qt
// side (platform/win32_registry_store.cpp) only converts its values.
//
// Reading rules, as the store on other systems gives them:
//   REG_SZ (or REG_EXPAND_SZ)   text, up to its first null character
//   REG_DWORD of 4 bytes        a 32-bit number (little-endian, signed)
//   REG_BINARY                  the bytes as they are, of any length
//   anything else               a value of another type (Other)
// Errors are platform::ERegistryException: "Failed to get data for 'Name'"
// when a value cannot be read, "Failed to set data for 'Name'" when one
// cannot be written (all or none), "Failed to create key ..." when the key
// cannot be opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry_error.h"

// After any other header, without the min and max macros.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace platform::win32 {

enum class ValueKind { Absent, Text, Number32, Binary, Other };

// One value, named; only the field of its kind is used.
struct Value {
    std::wstring Name;
    ValueKind Kind = ValueKind::Absent;
    std::wstring Text;
    std::int32_t Number = 0;
    std::vector<std::uint8_t> Binary;
};

Value AbsentValue(std::wstring name);
Value TextValue(std::wstring name, std::wstring text);
Value NumberValue(std::wstring name, std::int32_t number);
Value BinaryValue(std::wstring name, std::vector<std::uint8_t> bytes);

// A value exactly as the registry holds it: its type and its bytes.
struct RawValue {
    bool Exists = false;
    DWORD Type = REG_NONE;
    std::vector<std::uint8_t> Data;
};

class RegistryKey {
  public:
    // Opens `subKey` under `root` with full access, creating it when it does
    // not exist. The program's key is HKEY_CURRENT_USER and kProgramSubKey.
    RegistryKey(HKEY root, std::wstring subKey);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // A value by the reading rules; Kind is Absent when there is none.
    Value Read(const std::wstring& name) const;
    RawValue ReadRaw(const std::wstring& name) const;

    // Writes every value, or none: when one write fails, the values written
    // before it get back their old type and bytes (or are deleted again),
    // then the error is thrown. A value of kind Absent is deleted; one of
    // kind Other cannot be written, and nothing is.
    void WriteAll(const std::vector<Value>& values);

  private:
    bool WriteRaw(const std::wstring& name, const RawValue& raw);

    HKEY key_ = nullptr;
};

inline constexpr wchar_t kProgramSubKey[] = L"Software\\Quillon\\Selvar";

}  // namespace platform::win32
