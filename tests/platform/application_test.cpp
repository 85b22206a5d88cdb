// The default error box: an exception that escapes an event handler is shown
// in a plain message box with an OK button, and the program goes on.
#include "platform/application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTimer>
#include <stdexcept>

#include "tests/platform/modal_box_closer.h"

namespace {

using platform_test::CloseNextBox;
using platform_test::ShownBox;

// Both types are ids from QEvent::User upward, the range Qt leaves to applications, so no event
// that Qt sends itself reaches either branch of the handler below.
constexpr QEvent::Type kThrowEvent = QEvent::User;
constexpr QEvent::Type kCountEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// Throws from its event handler for one kind of event and counts another.
class Handler : public QObject {
  public:
    // Counts deliveries of kCountEvent. A count of 1 after a throw shows that the same object
    // still receives events.
    int counted = 0;

  protected:
    // A throw here leaves the handler without any return value. Every other event type goes to
    // QObject::event, so the object behaves normally otherwise.
    bool event(QEvent* event) override {
        if (event->type() == kThrowEvent) {
            // The quotes and the tags let the test check that the box shows the message literally
            // and does not render it as markup.
            throw std::runtime_error("Invalid data type for 'Longitude' <b>as typed</b>");
        }
        if (event->type() == kCountEvent) {
            ++counted;
            // Returning true marks the event as handled, which is what sendEvent reports at the
            // second send.
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ApplicationTest, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    Handler handler;
    ShownBox shown;
    CloseNextBox(shown);
    QEvent throwing(kThrowEvent);
    // The exception does not reach the test. sendEvent comes back false because the handler never
    // returned true for this event.
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &throwing));

    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.text, QStringLiteral("Invalid data type for 'Longitude' <b>as typed</b>"));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(shown.title, QStringLiteral("Selvar"));

    QEvent counting(kCountEvent);
    EXPECT_TRUE(QCoreApplication::sendEvent(&handler, &counting));
    EXPECT_EQ(handler.counted, 1);
}

TEST(ApplicationTest, PostedEventsAfterTheFailingOneAreStillDelivered) {
    Handler handler;
    ShownBox shown;
    CloseNextBox(shown);
    // Qt takes ownership of a posted event and deletes it after delivery. Both events wait in the
    // queue, with the throwing one first.
    QCoreApplication::postEvent(&handler, new QEvent(kThrowEvent));
    QCoreApplication::postEvent(&handler, new QEvent(kCountEvent));
    QCoreApplication::sendPostedEvents(&handler);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(handler.counted, 1);
}

TEST(ApplicationTest, AnExceptionFromASlotReachesTheBoxToo) {
    ShownBox shown;
    bool ranAfter = false;
    // Zero-delay timers fire in the order they were started, so the throwing slot runs before the
    // one that sets ranAfter.
    QTimer::singleShot(0, [] { throw std::logic_error("raised in a slot"); });
    QTimer::singleShot(0, [&ranAfter] { ranAfter = true; });
    CloseNextBox(shown);
    // At most 100 rounds, so a second slot that never runs fails the test instead of hanging it.
    for (int i = 0; i < 100 && !ranAfter; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.text, QStringLiteral("raised in a slot"));
    EXPECT_TRUE(ranAfter);
}

TEST(ApplicationTest, ShowExceptionShowsTheMessageAsItIs) {
    ShownBox shown;
    CloseNextBox(shown);
    platform::Application::ShowException(std::runtime_error("first line\nsecond line"));
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.text, QStringLiteral("first line\nsecond line"));
}

}  // namespace
