// The longitude, latitude and decimals a report uses: those given on the
// command line, the rest from the stored preferences of the window.
#pragma once

#include <optional>

#include "app/report/report_arguments.h"
#include "platform/display_preferences.h"

namespace report {

// Reads the stored preferences by the window's rules only when an option is
// missing, and never writes them: where the stored key does not exist yet
// (it is created when opened), every value counts as absent and takes its
// default. Throws platform::ERegistryException for a stored value that
// breaks the reading rules, a store that cannot be read (a folder on the way
// that cannot be searched included), and a stored coordinate in use that is
// not a finite number.
platform::DisplayPreferences ReportPreferences(const ReportOptions& options);

// The same rules for any program: each value given takes the place of the
// stored one, and the store is read only when a value is missing.
platform::DisplayPreferences PreferencesOverStored(std::optional<bool> integerDegrees,
                                                   std::optional<double> longitude,
                                                   std::optional<double> latitude);

}  // namespace report
