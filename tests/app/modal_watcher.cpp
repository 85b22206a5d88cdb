#include "modal_watcher.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace app_test {

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> whileOpen)
    : whileOpen_(std::move(whileOpen)) {
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &ModalWatcher::CloseOpenDialog);
    poll_.start();
}

std::vector<QString> ModalWatcher::MessageTexts() const {
    std::vector<QString> texts;
    for (const SeenDialog& dialog : seen_) {
        if (dialog.ClassName == QLatin1String("QMessageBox")) {
            texts.push_back(dialog.Text);
        }
    }
    return texts;
}

void ModalWatcher::CloseOpenDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    SeenDialog seen;
    seen.ClassName = QString::fromLatin1(dialog->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.Text = box->text();
    } else {
        seen.Text = dialog->windowTitle();
    }
    seen_.push_back(seen);
    const QPointer<QDialog> alive(dialog);
    if (whileOpen_) {
        whileOpen_(dialog);
    }
    // Closed as such, not through reject(): the settings dialog's reject()
    // acts as its Exit button and may ask a question of its own, which this
    // watcher could not answer from inside its own timer.
    if (alive && alive->isVisible()) {
        alive->done(QDialog::Rejected);
    }
}

}  // namespace app_test
