// The settings dialog (form UserPrefs): whole or decimal degrees and the
// observer's longitude and latitude. It edits the program's one preference
// record in place while the user works and writes it to the registry key
// only when asked to.
#pragma once

#include <QDialog>
#include <QString>

#include "platform/display_preferences.h"
#include "platform/user_format_settings.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dialogs {
class ExitNotifyingEdit;
}

namespace Prefs {
// Whether anything was edited since the dialog was shown or last saved. Held
// here rather than in the dialog so that it outlives each opening; false at
// program start.
extern bool PrefsChanged;
}  // namespace Prefs

class TUserPrefs : public QDialog {
    Q_OBJECT
  public:
    // `prefs` is edited in place and must outlive the dialog. `registryPath`
    // is the key's file ("" = the default place); it is opened anew at each
    // save.
    TUserPrefs(platform::DisplayPreferences& prefs, const platform::UserFormatSettings& formats,
               const QString& registryPath, QWidget* parent = nullptr);
    ~TUserPrefs() override;

    // The title bar's close button, Alt+F4 and Escape end here: they do what
    // Exit does, after reading a box that still has the focus.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void cbIntegerClick();
    void ecLongitudeExit();
    void ecLatitudeExit();
    // True when all three values were stored; a failure is shown in the
    // default error box and leaves PrefsChanged as it was.
    bool bSaveClick();
    void bExitClick();

    // Reads one coordinate box into `value`; on failure sets it to 0, shows
    // `message` and puts the 0 now in force in the box.
    void ConvertCoordinate(dialogs::ExitNotifyingEdit& box, double& value, const QString& message);
    // Runs the exit of the coordinate box that has the focus, if one has;
    // false when its text did not convert.
    bool ReadFocusedBox();
    // The line under the boxes that says when the place cannot give right
    // rise and set times.
    void ShowCoordinateWarning();

    platform::DisplayPreferences& prefs_;
    platform::UserFormatSettings formats_;
    QString registryPath_;

    QCheckBox* cbInteger_ = nullptr;
    QLabel* lblLong_ = nullptr;
    QLabel* lblLat_ = nullptr;
    dialogs::ExitNotifyingEdit* ecLongitude_ = nullptr;
    dialogs::ExitNotifyingEdit* ecLatitude_ = nullptr;
    QPushButton* bSave_ = nullptr;
    QPushButton* bExit_ = nullptr;
    QLabel* lblWarning_ = nullptr;

    // Set while the mouse press that moved the focus out of a box whose text
    // did not convert is still on its way to the control under the mouse:
    // its release went to the message box, so the press is dropped rather
    // than leaving a button held down or clicking it later.
    bool dropPendingPress_ = false;
    // Set when a box's text did not convert; lets an access key that moved
    // the focus out of the box know that the move ended in the message.
    bool conversionFailed_ = false;
};
