// The error of the preference store, the same on every system and in plain
// C++, so that the Win32 registry code (platform/win32) raises it too.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Errors of the store: an invalid data type, failed to get data, or a
// failure to open or write the key. The message names the value.
class ERegistryException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The two reading errors of the stored preferences, naming the value (UTF-8).
inline std::string InvalidDataTypeMessage(std::string_view name) {
    return "Invalid data type for '" + std::string(name) + "'";
}

inline std::string FailedToGetDataMessage(std::string_view name) {
    return "Failed to get data for '" + std::string(name) + "'";
}

}  // namespace platform
