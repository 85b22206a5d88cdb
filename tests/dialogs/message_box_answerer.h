// Answers the message boxes that handlers open modally, recording their
// texts. A box is answered with the next of the given buttons; when none are
// left, with OK if it has one and otherwise with its escape button.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>

namespace dialogs_test {

class MessageBoxAnswerer : public QObject {
  public:
    explicit MessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers = {});

    // Texts of the answered boxes, in the order they appeared.
    const QStringList& Texts() const { return texts_; }
    // Window titles of the answered boxes.
    const QStringList& Titles() const { return titles_; }
    // Buttons each answered box offered.
    const std::vector<QMessageBox::StandardButtons>& Buttons() const { return buttons_; }

  private:
    void AnswerOpenBoxes();

    std::deque<QMessageBox::StandardButton> answers_;
    QStringList texts_;
    QStringList titles_;
    std::vector<QMessageBox::StandardButtons> buttons_;
    QTimer poll_;
};

// Runs the event loop until `done` holds or `milliseconds` have passed.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000);

}  // namespace dialogs_test
