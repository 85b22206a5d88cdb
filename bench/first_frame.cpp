// Start to first frame: `first_frame selvar` opens the main window, `first_frame
// bare` a bare Qt window of the same client size; either ends the process as
// soon as its window has painted its first frame. Run both the same way
// under hyperfine on one X server, for example
//   xvfb-run -a hyperfine -N -w 3 'first_frame bare' 'first_frame selvar'
// so that the difference of the two is what the main window costs on top of
// Qt's own start. Not a test: nothing is checked.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/lunar.h"
#include "platform/application.h"

namespace {

// Ends the process on the turn of the event loop after the window's first
// paint, when its backing store has been flushed to the screen. The process
// ends at once, without tearing anything down, so that only the start counts.
class FirstFrameWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool selvar = argc > 1 && std::strcmp(argv[1], "selvar") == 0;
    if (!bare && !selvar) {
        std::fputs("usage: first_frame bare|selvar\n", stderr);
        return 2;
    }
    FirstFrameWatch watch;
    if (bare) {
        QApplication application(argc, argv);
        QWidget window;
        window.resize(TMain::kClientWidth, TMain::kClientHeight);
        window.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    TMain window;
    window.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}
