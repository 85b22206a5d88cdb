// The clock-change watch: tests never set the clock, so they check that the
// watch is made and torn down cleanly (no leaked descriptor, nothing left
// behind for the sanitizers) and stays quiet while the clock is not set.
#include "platform/clock_change_watch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <memory>

namespace {

using platform::ClockChangeWatch;

// Open file descriptors of this process (Linux); -1 elsewhere.
qsizetype OpenDescriptors() {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    return fds.exists() ? fds.entryList(QDir::Files | QDir::System).size() : -1;
}

TEST(ClockChangeWatchTest, MadeAndTornDownWithoutLeaks) {
    const qsizetype before = OpenDescriptors();
    for (int i = 0; i < 3; ++i) {
        auto watch = std::make_unique<ClockChangeWatch>();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(ClockChangeWatchTest, GoesWithItsParent) {
    const qsizetype before = OpenDescriptors();
    {
        QObject owner;
        new ClockChangeWatch(&owner);
        new ClockChangeWatch(&owner);
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

#ifdef Q_OS_LINUX
// The timer was accepted by the kernel and is watched by the event loop.
TEST(ClockChangeWatchTest, WatchesAnArmedTimerOnLinux) {
    ClockChangeWatch watch;
    const auto* notifier = watch.findChild<QSocketNotifier*>();
    ASSERT_NE(notifier, nullptr);
    EXPECT_TRUE(notifier->isEnabled());
    EXPECT_EQ(notifier->type(), QSocketNotifier::Read);
}
#endif

TEST(ClockChangeWatchTest, QuietWhileTheClockIsNotSet) {
    ClockChangeWatch watch;
    int changes = 0;
    QObject::connect(&watch, &ClockChangeWatch::ClockChanged, [&changes] { ++changes; });
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(changes, 0);
}

}  // namespace
