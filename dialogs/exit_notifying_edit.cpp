/*
 * Emits Exited only when the focus leaves by mouse, Tab, Backtab or shortcut, after the base
 * handler has run.
 */
#include "dialogs/exit_notifying_edit.h"

#include <QFocusEvent>

namespace dialogs {

void ExitNotifyingEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            // The reason is stored before the signal, so connected slots can already read it
            // through LastExitReason.
            lastExitReason_ = event->reason();
            emit Exited();
            break;
        default:
            break;
    }
}

}  // namespace dialogs
