// Tells when the system clock is set: a timerfd with TFD_TIMER_CANCEL_ON_SET
// on Linux, WM_TIMECHANGE on Windows.
#pragma once

#include <QObject>

namespace platform {

class ClockChangeWatch : public QObject {
    Q_OBJECT
  public:
    explicit ClockChangeWatch(QObject* parent = nullptr);
    ~ClockChangeWatch() override;

  signals:
    void ClockChanged();

  private:
    struct Impl;
    Impl* impl_ = nullptr;
};

}  // namespace platform
