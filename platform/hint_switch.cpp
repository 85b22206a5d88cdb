#include "platform/hint_switch.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace platform {

void SetHint(QWidget* widget, const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        widget->setToolTip(hint);
        return;
    }
    widget->setToolTip(hint.left(bar));
    widget->setStatusTip(hint.mid(bar + 1));
}

namespace {

// Marks a widget whose tool tip is not a hint.
constexpr char kAlwaysShownTip[] = "selvarAlwaysShownTip";

}  // namespace

void SetAlwaysShownTip(QWidget* widget, const QString& tip) {
    widget->setToolTip(tip);
    widget->setProperty(kAlwaysShownTip, !tip.isEmpty());
}

HintSwitch& HintSwitch::Instance() {
    // Owned by the application object, so it goes when the application goes
    // and a later application gets a new one.
    static QPointer<HintSwitch> instance;
    if (instance.isNull()) {
        instance = new HintSwitch;
    }
    return *instance;
}

HintSwitch::HintSwitch() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
}

void HintSwitch::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) {
        QToolTip::hideText();
    }
}

bool HintSwitch::eventFilter(QObject* watched, QEvent* event) {
    // A tool tip event that is filtered out never shows its tip.
    if (!enabled_ && event->type() == QEvent::ToolTip &&
        !watched->property(kAlwaysShownTip).toBool()) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
