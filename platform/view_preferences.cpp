/*
 * Reads and writes the window's night vision and zoom as two 32-bit number values of a
 * RegistryKey, clamping the zoom both when it is read and when it is written.
 */
#include "platform/view_preferences.h"

#include <algorithm>

namespace platform {

namespace {

const QString kNightVision = QStringLiteral("NightVision");
const QString kZoom = QStringLiteral("Zoom");

}  // namespace

// For example 350 gives 300 and 50 gives 100.
int ClampedZoom(int percent) {
    return std::clamp(percent, kMinZoomPercent, kMaxZoomPercent);
}

ViewPreferences LoadViewPreferences(const RegistryKey& key) {
    ViewPreferences view;
    const RegistryValue night = key.Read(kNightVision);
    if (night.Type == RegistryValueType::Number32) {
        // Any non-zero number counts as on.
        view.NightVision = night.Number != 0;
    }
    const RegistryValue zoom = key.Read(kZoom);
    if (zoom.Type == RegistryValueType::Number32) {
        view.ZoomPercent = ClampedZoom(zoom.Number);
    }
    return view;
}

void SaveViewPreferences(RegistryKey& key, const ViewPreferences& view) {
    key.WriteAll({NumberValue(kNightVision, view.NightVision ? 1 : 0),
                  NumberValue(kZoom, ClampedZoom(view.ZoomPercent))});
}

}  // namespace platform
