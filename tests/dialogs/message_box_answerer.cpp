/*
 * Answers message boxes from a 5 ms timer. On each tick it scans the top-level widgets and records
 * the text, title and offered buttons of every visible QMessageBox not yet marked, then has a
 * button clicked later from that box's own event loop. The "answered" property marks a box so that
 * later ticks skip it while it is still closing. WaitUntil spins the event loop in 5 ms steps, so
 * the timer keeps firing while a test waits for a condition.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

namespace dialogs_test {

MessageBoxAnswerer::MessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers)
    : answers_(std::move(answers)) {
    // Polling finds a box whichever handler opened it and however deep the
    // nested event loops are.
    connect(&poll_, &QTimer::timeout, this, &MessageBoxAnswerer::AnswerOpenBoxes);
    poll_.start(5);
}

void MessageBoxAnswerer::AnswerOpenBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Skips widgets that are no message box, boxes already hidden, and boxes marked on an
        // earlier tick, so that no box is answered twice.
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) {
            continue;
        }
        box->setProperty("answered", true);
        texts_ << box->text();
        titles_ << box->windowTitle();
        buttons_.push_back(box->standardButtons());
        QAbstractButton* button = nullptr;
        if (!answers_.empty()) {
            // An answer is used up even when the box lacks that button; button() then gives null
            // and the box is rejected below.
            button = box->button(answers_.front());
            answers_.pop_front();
        } else if (box->button(QMessageBox::Ok) != nullptr) {
            button = box->button(QMessageBox::Ok);
        } else {
            button = box->escapeButton();
        }
        if (button != nullptr) {
            // The QPointer skips the click if the button is destroyed before the deferred call
            // runs. Giving the box as context drops the call if the box itself goes first.
            QPointer<QAbstractButton> target(button);
            // Clicked from the box's own loop, after this poll returns.
            QTimer::singleShot(0, box, [target] {
                if (target) {
                    target->click();
                }
            });
        } else {
            box->reject();
        }
    }
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The condition is tested before the clock, so it is checked at least once even with a
        // limit of 0 ms.
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}

}  // namespace dialogs_test
