#include "app/report/report_preferences.h"

#include <cmath>

#include "platform/registry_key.h"

namespace report {

namespace {

// A stored coordinate that is no finite number cannot place the observer;
// the window shows it for the user to mend, a report refuses it.
void CheckStoredCoordinate(const char* name, double value, const QString& where) {
    if (!std::isfinite(value)) {
        throw platform::ERegistryException(
            QStringLiteral("The stored %1 in %2 is %3, not a finite number of degrees")
                .arg(QLatin1String(name), where, QString::number(value))
                .toStdString());
    }
}

void LoadStoredPreferences(platform::DisplayPreferences& prefs, bool longitude, bool latitude) {
#ifdef _WIN32
    const platform::RegistryKey key;
#else
    // Not there yet: every value takes its default. A path that cannot be
    // looked through is an error, never taken for a file that is not there.
    const QString path = platform::RegistryKey::DefaultPath();
    if (!platform::RegistryKey::Exists(path)) {
        return;
    }
    const platform::RegistryKey key(path);
#endif
    platform::LoadDisplayPreferences(key, prefs);
    if (longitude) {
        CheckStoredCoordinate("Longitude", prefs.Longitude, key.Where());
    }
    if (latitude) {
        CheckStoredCoordinate("Latitude", prefs.Latitude, key.Where());
    }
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
        LoadStoredPreferences(prefs, !longitude, !latitude);
    }
    prefs.IntegerDegrees = integerDegrees.value_or(prefs.IntegerDegrees);
    prefs.Longitude = longitude.value_or(prefs.Longitude);
    prefs.Latitude = latitude.value_or(prefs.Latitude);
    return prefs;
}

}  // namespace report
