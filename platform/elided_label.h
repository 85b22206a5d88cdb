// A label that never cuts a text off: a text wider than the room it has is
// shortened at its end with "…", and the whole text becomes the label's tool
// tip (shown whether or not hints are on) and its accessible name.
#pragma once

#include <QString>

class QLabel;

namespace platform {

// Shows `text` in `label`, whose text may take at most `room` pixels (the
// label's margins and indent come on top). The label keeps its size; call
// adjustSize() afterwards for a label that sizes itself to its text.
void ShowElided(QLabel* label, const QString& text, int room);

// The whole text last given to ShowElided, whether or not it was shortened.
QString WholeText(const QLabel* label);

// Whether the label shows its text shortened.
bool IsElided(const QLabel* label);

}  // namespace platform
