#include "platform/elided_label.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/hint_switch.h"

namespace platform {

namespace {

constexpr char kWholeText[] = "selvarWholeText";

}  // namespace

void ShowElided(QLabel* label, const QString& text, int room) {
    const QFontMetrics metrics(label->font());
    // elidedText leaves a text that fits as it is and ends a shortened one
    // with the font's ellipsis character.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    if (label->text() != shown) {
        label->setText(shown);
    }
    label->setProperty(kWholeText, text);
    const bool elided = shown != text;
    SetAlwaysShownTip(label, elided ? text : QString());
    // A screen reader reads the whole line; an unshortened label's name is
    // its text.
    label->setAccessibleName(elided ? text : QString());
}

QString WholeText(const QLabel* label) {
    const QVariant whole = label->property(kWholeText);
    return whole.isValid() ? whole.toString() : label->text();
}

bool IsElided(const QLabel* label) {
    return label->text() != WholeText(label);
}

}  // namespace platform
