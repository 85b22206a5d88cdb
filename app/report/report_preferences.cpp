#include "app/report/report_preferences.h"

#include <QFileInfo>

#include "platform/registry_key.h"

namespace report {

namespace {

void LoadStoredPreferences(platform::DisplayPreferences& prefs) {
#ifdef _WIN32
    const platform::RegistryKey key;
    platform::LoadDisplayPreferences(key, prefs);
#else
    const QString path = platform::RegistryKey::DefaultPath();
    if (QFileInfo::exists(path)) {
        const platform::RegistryKey key(path);
        platform::LoadDisplayPreferences(key, prefs);
    }
#endif
}

}  // namespace

platform::DisplayPreferences ReportPreferences(const ReportOptions& options) {
    return PreferencesOverStored(options.IntegerDegrees, options.Longitude, options.Latitude);
}

platform::DisplayPreferences PreferencesOverStored(std::optional<bool> integerDegrees,
                                                   std::optional<double> longitude,
                                                   std::optional<double> latitude) {
    platform::DisplayPreferences prefs{platform::kDefaultIntegerDegrees,
                                       platform::kDefaultLongitude, platform::kDefaultLatitude};
    if (!integerDegrees || !longitude || !latitude) {
        LoadStoredPreferences(prefs);
    }
    prefs.IntegerDegrees = integerDegrees.value_or(prefs.IntegerDegrees);
    prefs.Longitude = longitude.value_or(prefs.Longitude);
    prefs.Latitude = latitude.value_or(prefs.Latitude);
    return prefs;
}

}  // namespace report
