// Closes the next modal message box as soon as it shows, and records what it
// showed: the way widget tests answer a box that blocks in exec().
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace platform_test {

struct ShownBox {
    int count = 0;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
};

// Polls the event loop (the box's own nested loop once it runs) until a
// modal message box is active, records it and presses its OK button.
inline void CloseNextBox(ShownBox& shown) {
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            CloseNextBox(shown);
            return;
        }
        ++shown.count;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.format = box->textFormat();
        shown.buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace platform_test
