// The three stored preferences and the rules by which they are read and
// written in the program's registry key.
#pragma once

#include "platform/registry_key.h"

namespace platform {

inline constexpr bool kDefaultIntegerDegrees = true;
inline constexpr double kDefaultLongitude = -116.6611;
inline constexpr double kDefaultLatitude = 33.3936;

struct DisplayPreferences {
    bool IntegerDegrees = false;  // whole degrees (true) or one decimal
    double Longitude = 0.0;       // decimal degrees, east positive
    double Latitude = 0.0;        // decimal degrees, north positive
};

// Reads IntegerDegrees, Longitude and Latitude in this order into `prefs`;
// an absent value gives its default. A value of the wrong type or size throws
// ERegistryException; the fields read before it keep their new values and
// the rest keep what they held.
void LoadDisplayPreferences(const RegistryKey& key, DisplayPreferences& prefs);

// Writes the three values ("1"/"0" text and two 8-byte little-endian doubles),
// all or none.
void SaveDisplayPreferences(RegistryKey& key, const DisplayPreferences& prefs);

}  // namespace platform
