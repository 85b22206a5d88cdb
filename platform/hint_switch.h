// The application-wide hint switch. A control's hint is its tool tip; while
// the switch is off no tool tip appears anywhere in the program. A hint of
// the form "short|long" shows the short part as the tool tip and the long
// part as the status tip.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace platform {

void SetHint(QWidget* widget, const QString& hint);

// A tool tip that is not a hint but the rest of what a control shows (the
// whole of a shortened line, a warning's explanation): it appears whether or
// not hints are on. An empty text removes it.
void SetAlwaysShownTip(QWidget* widget, const QString& tip);

class HintSwitch : public QObject {
    Q_OBJECT
  public:
    // Installs the filter on the application object, which must exist and
    // owns the switch; hints start switched on.
    static HintSwitch& Instance();

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HintSwitch();
    bool enabled_ = true;
};

}  // namespace platform
