/*
 * Joins every window text as "name: text" lines through kWindowLines' member pointers, each line
 * ending in a newline.
 */
#include "app/display/named_lines.h"

#include "app/display/window_lines.h"

namespace display {

QString NamedLinesText(const WindowTexts& texts) {
    QString lines;
    for (const WindowLine& line : kWindowLines) {
        lines += QString::fromLatin1(line.Name) + QStringLiteral(": ") + texts.*line.Text +
                 QLatin1Char('\n');
    }
    return lines;
}

}  // namespace display
