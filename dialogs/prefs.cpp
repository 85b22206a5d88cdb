#include "dialogs/prefs.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "dialogs/coordinate_text.h"
#include "dialogs/coordinate_warning.h"
#include "dialogs/dialog_font.h"
#include "dialogs/exit_notifying_edit.h"
#include "platform/application.h"
#include "platform/elided_label.h"
#include "platform/help_viewer.h"
#include "platform/hint_switch.h"
#include "platform/registry_key.h"

namespace Prefs {
bool PrefsChanged = false;
}  // namespace Prefs

namespace {

// The labels are right-aligned against the edit boxes: their right edge stays
// where it was designed and they grow to the left if the text needs it.
void PlaceRightAligned(QLabel* label, int left, int top, int width, int height) {
    const int right = left + width;
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    const int actual = std::max(width, needed);
    label->setGeometry(right - actual, top, actual, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

TUserPrefs::TUserPrefs(platform::DisplayPreferences& prefs,
                       const platform::UserFormatSettings& formats, const QString& registryPath,
                       QWidget* parent)
    : QDialog(parent), prefs_(prefs), formats_(formats), registryPath_(registryPath) {
    setObjectName(QStringLiteral("UserPrefs"));
    setWindowTitle(QStringLiteral("Settings"));
    setFont(dialogs::DialogFont());
    setFixedSize(225, 168);

    // Created in tab order.
    cbInteger_ = new QCheckBox(QStringLiteral("Display Integers"), this);
    cbInteger_->setObjectName(QStringLiteral("cbInteger"));
    cbInteger_->setGeometry(87, 24, 121, 17);
    cbInteger_->setChecked(true);
    platform::SetHint(cbInteger_, QStringLiteral("Display whole or fractional angles"));

    ecLongitude_ = new dialogs::ExitNotifyingEdit(this);
    ecLongitude_->setObjectName(QStringLiteral("ecLongitude"));
    ecLongitude_->setGeometry(88, 56, 121, 21);
    platform::SetHint(ecLongitude_,
                      QStringLiteral("User's decimal longitude (west values are negative)"));

    ecLatitude_ = new dialogs::ExitNotifyingEdit(this);
    ecLatitude_->setObjectName(QStringLiteral("ecLatitude"));
    ecLatitude_->setGeometry(87, 83, 121, 21);
    platform::SetHint(ecLatitude_,
                      QStringLiteral("User's decimal latitude (south values are negative)"));

    // No default button: Enter in an edit box neither saves nor closes.
    bSave_ = new QPushButton(QStringLiteral("&Save"), this);
    bSave_->setObjectName(QStringLiteral("bSave"));
    bSave_->setGeometry(88, 128, 49, 25);
    bSave_->setAutoDefault(false);
    platform::SetHint(bSave_, QStringLiteral("Save user's preferences"));

    bExit_ = new QPushButton(QStringLiteral("e&Xit"), this);
    bExit_->setObjectName(QStringLiteral("bExit"));
    bExit_->setGeometry(160, 128, 49, 25);
    bExit_->setAutoDefault(false);
    platform::SetHint(bExit_, QStringLiteral("Close form and return to program"));

    lblLong_ = new QLabel(QStringLiteral("Longitude:"), this);
    lblLong_->setObjectName(QStringLiteral("lblLong"));
    PlaceRightAligned(lblLong_, 31, 58, 51, 13);

    lblLat_ = new QLabel(QStringLiteral("Latitude: "), this);
    lblLat_->setObjectName(QStringLiteral("lblLat"));
    PlaceRightAligned(lblLat_, 36, 84, 46, 13);

    // The labels name the boxes for screen readers and move the focus to them.
    lblLong_->setBuddy(ecLongitude_);
    lblLat_->setBuddy(ecLatitude_);
    cbInteger_->setAccessibleName(QStringLiteral("Display Integers"));
    ecLongitude_->setAccessibleName(QStringLiteral("Longitude"));
    ecLatitude_->setAccessibleName(QStringLiteral("Latitude"));
    bSave_->setAccessibleName(QStringLiteral("Save"));
    bExit_->setAccessibleName(QStringLiteral("Exit"));

    // In the room between the boxes and the buttons; empty while the place
    // is a place on the Earth.
    lblWarning_ = new QLabel(this);
    lblWarning_->setObjectName(QStringLiteral("lblWarning"));
    lblWarning_->setGeometry(8, 107, 209, 16);

    setTabOrder(cbInteger_, ecLongitude_);
    setTabOrder(ecLongitude_, ecLatitude_);
    setTabOrder(ecLatitude_, bSave_);
    setTabOrder(bSave_, bExit_);

    connect(cbInteger_, &QCheckBox::clicked, this, &TUserPrefs::cbIntegerClick);
    connect(ecLongitude_, &dialogs::ExitNotifyingEdit::Exited, this, &TUserPrefs::ecLongitudeExit);
    connect(ecLatitude_, &dialogs::ExitNotifyingEdit::Exited, this, &TUserPrefs::ecLatitudeExit);
    connect(bSave_, &QPushButton::clicked, this, [this] { bSaveClick(); });
    connect(bExit_, &QPushButton::clicked, this, &TUserPrefs::bExitClick);

    const QList<QWidget*> controls{cbInteger_, ecLongitude_, ecLatitude_, bSave_, bExit_};
    for (QWidget* control : controls) {
        control->installEventFilter(this);
    }
}

TUserPrefs::~TUserPrefs() {
    // The controls outlive this part of the object while the base class
    // destroys them: nothing of theirs may reach the handlers any more.
    for (QObject* child : children()) {
        child->removeEventFilter(this);
        disconnect(child, nullptr, this, nullptr);
    }
}

void TUserPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TUserPrefs::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Help) {
        platform::ShowHelpTopic(this, platform::kSettingsHelpContext);
        event->accept();
        return;
    }
    // Escape goes on to reject(), which acts as Exit.
    QDialog::keyPressEvent(event);
}

void TUserPrefs::reject() {
    if (ReadFocusedBox()) {
        bExitClick();
    }
}

bool TUserPrefs::ReadFocusedBox() {
    // The focus does not leave a box when the dialog is closed from the
    // keyboard or the title bar, so its exit would not run by itself: what
    // was typed there is read as a click on Exit would read it.
    conversionFailed_ = false;
    if (focusWidget() == ecLongitude_) {
        ecLongitudeExit();
    } else if (focusWidget() == ecLatitude_) {
        ecLatitudeExit();
    }
    return !conversionFailed_;
}

bool TUserPrefs::eventFilter(QObject* watched, QEvent* event) {
    if (dropPendingPress_ && event->type() == QEvent::MouseButtonPress) {
        dropPendingPress_ = false;
        return true;
    }
    if (event->type() == QEvent::Shortcut && (watched == bSave_ || watched == bExit_)) {
        // An access key acts like a click: the button takes the focus first,
        // so that what was typed in a box is converted before it is saved or
        // the dialog asks about it. If the box's text did not convert, the
        // message was the answer and the button is not pressed.
        auto* button = static_cast<QPushButton*>(watched);
        if (!button->hasFocus()) {
            conversionFailed_ = false;
            button->setFocus(Qt::ShortcutFocusReason);
            if (conversionFailed_) {
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TUserPrefs::FormShow() {
    cbInteger_->setChecked(prefs_.IntegerDegrees);
    ecLongitude_->setText(dialogs::CoordinateToText(prefs_.Longitude, formats_.DecimalSeparator));
    ecLatitude_->setText(dialogs::CoordinateToText(prefs_.Latitude, formats_.DecimalSeparator));
    ShowCoordinateWarning();
    Prefs::PrefsChanged = false;
}

void TUserPrefs::ShowCoordinateWarning() {
    const dialogs::CoordinateWarning warning =
        dialogs::CoordinateWarningFor(prefs_.Longitude, prefs_.Latitude);
    platform::ShowElided(lblWarning_, warning.Line, lblWarning_->contentsRect().width());
    // The explanation shows whether or not hints are on, like the whole of a
    // shortened line.
    platform::SetAlwaysShownTip(lblWarning_, warning.Explanation);
    lblWarning_->setAccessibleDescription(warning.Explanation);
}

void TUserPrefs::cbIntegerClick() {
    Prefs::PrefsChanged = true;
    prefs_.IntegerDegrees = cbInteger_->isChecked();
}

void TUserPrefs::ecLongitudeExit() {
    Prefs::PrefsChanged = true;
    ConvertCoordinate(*ecLongitude_, prefs_.Longitude,
                      QStringLiteral("Error determining longitude"));
}

void TUserPrefs::ecLatitudeExit() {
    Prefs::PrefsChanged = true;
    ConvertCoordinate(*ecLatitude_, prefs_.Latitude, QStringLiteral("Error determining latitude"));
}

void TUserPrefs::ConvertCoordinate(dialogs::ExitNotifyingEdit& box, double& value,
                                   const QString& message) {
    if (const auto number = dialogs::TextToCoordinate(box.text(), formats_.DecimalSeparator)) {
        value = *number;
        ShowCoordinateWarning();
        return;
    }
    value = 0.0;
    conversionFailed_ = true;
    // What the box shows is what a save stores.
    box.setText(dialogs::CoordinateToText(value, formats_.DecimalSeparator));
    ShowCoordinateWarning();
    QMessageBox error(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), message,
                      QMessageBox::Ok, this);
    error.exec();
    if (box.LastExitReason() == Qt::MouseFocusReason) {
        // The focus left the box on a mouse press whose release the message
        // box took; that press is delivered next, straight after this handler.
        dropPendingPress_ = true;
        QTimer::singleShot(0, this, [this] { dropPendingPress_ = false; });
    }
}

bool TUserPrefs::bSaveClick() {
    try {
        platform::RegistryKey key(registryPath_);
        platform::SaveDisplayPreferences(key, prefs_);
    } catch (const std::exception& error) {
        platform::Application::ShowException(error);
        return false;
    }
    Prefs::PrefsChanged = false;
    return true;
}

void TUserPrefs::bExitClick() {
    if (Prefs::PrefsChanged) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm"),
                             QStringLiteral("Save settings?"), QMessageBox::Yes | QMessageBox::No,
                             this);
        question.setDefaultButton(QMessageBox::Yes);
        // A save that failed keeps the dialog open so that nothing typed is
        // lost without the user knowing.
        if (question.exec() == QMessageBox::Yes && !bSaveClick()) {
            return;
        }
    }
    accept();
}
