#include "dialogs/prefs.h"

namespace Prefs {
bool PrefsChanged = false;
}  // namespace Prefs

TUserPrefs::TUserPrefs(platform::DisplayPreferences& prefs,
                       const platform::UserFormatSettings& formats, const QString& registryPath,
                       QWidget* parent)
    : QDialog(parent), prefs_(prefs), formats_(formats), registryPath_(registryPath) {
    setWindowTitle(QStringLiteral("Settings"));
}
