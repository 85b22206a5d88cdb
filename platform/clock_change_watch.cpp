#include "platform/clock_change_watch.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <limits>
#elif defined(Q_OS_WIN)
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "platform/win32/clock_change_message.h"
#endif

namespace platform {

#if defined(Q_OS_LINUX)

// A timer on the real-time clock, armed for a moment that never comes and
// cancelled by the kernel whenever the clock is set: a read then fails with
// ECANCELED. The notifier turns that into a signal on the event loop.
struct ClockChangeWatch::Impl {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;

    bool Arm() const {
        itimerspec expiry{};
        // The kernel caps a time this far out at its own largest value.
        expiry.it_value.tv_sec = std::numeric_limits<decltype(expiry.it_value.tv_sec)>::max() / 2;
        return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) ==
               0;
    }

    // True when the clock was set since the last call.
    bool ClockWasSet() const {
        std::uint64_t expirations = 0;
        const ssize_t got = read(fd, &expirations, sizeof expirations);
        if (got < 0 && errno == ECANCELED) {
            return true;
        }
        return false;
    }
};

ClockChangeWatch::ClockChangeWatch(QObject* parent) : QObject(parent), impl_(new Impl) {
    impl_->fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    // Without a timer the program simply is not told of clock changes.
    if (impl_->fd < 0) {
        return;
    }
    if (!impl_->Arm()) {
        close(impl_->fd);
        impl_->fd = -1;
        return;
    }
    impl_->notifier = new QSocketNotifier(impl_->fd, QSocketNotifier::Read, this);
    connect(impl_->notifier, &QSocketNotifier::activated, this, [this] {
        const bool wasSet = impl_->ClockWasSet();
        // Cancelled (or, in some far age, expired): arm again before telling
        // anyone, so that a change made meanwhile is not missed.
        impl_->Arm();
        if (wasSet) {
            emit ClockChanged();
        }
    });
}

ClockChangeWatch::~ClockChangeWatch() {
    delete impl_->notifier;
    if (impl_->fd >= 0) {
        close(impl_->fd);
    }
    delete impl_;
}

#elif defined(Q_OS_WIN)

// WM_TIMECHANGE is sent to every top-level window when the system time is
// set; a native event filter sees it whichever window gets it. Which message
// counts is decided in plain C++ (platform/win32/clock_change_message.h).
struct ClockChangeWatch::Impl : QAbstractNativeEventFilter {
    ClockChangeWatch* owner = nullptr;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (win32::IsClockChangeMessage(
                std::string_view(eventType.constData(), static_cast<std::size_t>(eventType.size())),
                message)) {
            emit owner->ClockChanged();
        }
        return false;
    }
};

ClockChangeWatch::ClockChangeWatch(QObject* parent) : QObject(parent), impl_(new Impl) {
    impl_->owner = this;
    QCoreApplication::instance()->installNativeEventFilter(impl_);
}

ClockChangeWatch::~ClockChangeWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(impl_);
    }
    delete impl_;
}

#else

// No clock-change notice on this system.
struct ClockChangeWatch::Impl {};

ClockChangeWatch::ClockChangeWatch(QObject* parent) : QObject(parent), impl_(new Impl) {}

ClockChangeWatch::~ClockChangeWatch() {
    delete impl_;
}

#endif

}  // namespace platform
