// How the main window is shown: night vision and the zoom. They are kept
// between runs beside the three stored preferences as values of their own,
// "NightVision" and "Zoom" (32-bit numbers), so that the reading and writing
// of those three stay exactly as they are.
#pragma once

#include "platform/registry_key.h"

namespace platform {

inline constexpr int kMinZoomPercent = 100;
inline constexpr int kMaxZoomPercent = 300;
inline constexpr int kZoomStepPercent = 25;

struct ViewPreferences {
    bool NightVision = false;
    int ZoomPercent = kMinZoomPercent;

    friend bool operator==(const ViewPreferences&, const ViewPreferences&) = default;
};

// A zoom brought into kMinZoomPercent..kMaxZoomPercent.
int ClampedZoom(int percent);

// Reads both values; an absent one, or one that is not a 32-bit number, gives
// its default, and a zoom outside the range is brought into it. These are a
// convenience of the display: a bad one is not worth an error at every start.
// Throws ERegistryException only when the key itself cannot be read.
ViewPreferences LoadViewPreferences(const RegistryKey& key);

// Writes both values, or neither (ERegistryException).
void SaveViewPreferences(RegistryKey& key, const ViewPreferences& view);

}  // namespace platform
