// The settings dialog: whole or decimal degrees and the observer's longitude
// and latitude, edited in place and saved to the program's registry key.
#pragma once

#include <QDialog>
#include <QString>

#include "platform/display_preferences.h"
#include "platform/user_format_settings.h"

namespace Prefs {
// Set when an edit was made since the last save; kept for the whole run, across
// every opening of the dialog.
extern bool PrefsChanged;
}  // namespace Prefs

class TUserPrefs : public QDialog {
    Q_OBJECT
  public:
    TUserPrefs(platform::DisplayPreferences& prefs, const platform::UserFormatSettings& formats,
               const QString& registryPath, QWidget* parent = nullptr);

  private:
    platform::DisplayPreferences& prefs_;
    platform::UserFormatSettings formats_;
    QString registryPath_;
};
