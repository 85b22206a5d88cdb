// Start to first frame: `first_frame selvar` opens the main window, `first_frame
// bare` a bare Qt window of the same client size, `first_frame label` the
// bare window with one line of text (which makes Qt load its font database,
// as every window with text does); each ends the process as soon as its
// window has painted its first frame. Run them the same way under hyperfine
// on one X server, for example
//   xvfb-run -a hyperfine -N -w 3 'first_frame bare' 'first_frame label' 'first_frame selvar'
// Not a test: nothing is checked.
#include <QApplication>
#include <QEvent>
#include <QLabel>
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
    const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
    const bool selvar = argc > 1 && std::strcmp(argv[1], "selvar") == 0;
    if (!bare && !label && !selvar) {
        std::fputs("usage: first_frame bare|label|selvar\n", stderr);
        return 2;
    }
    FirstFrameWatch watch;
    if (bare || label) {
        QApplication application(argc, argv);
        QWidget window;
        window.resize(TMain::kClientWidth, TMain::kClientHeight);
        if (label) {
            auto* line = new QLabel(QStringLiteral("Selvar"), &window);
            line->move(8, 2);
        }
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
