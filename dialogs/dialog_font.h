// The font of both dialogs: the small sans of the original forms (8 points at
// 96 dots per inch) as a metric-compatible face at the same pixel height, so
// that every text fits the controls' designed sizes.
#pragma once

#include <QFont>
#include <QString>

namespace dialogs {

inline QFont DialogFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace dialogs
