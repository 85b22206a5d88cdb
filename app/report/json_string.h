// A text as a JSON string literal, written straight into the output: the
// report prints its fixed keys and the window's texts without building a
// JSON document for each.
#pragma once

#include <QByteArray>
#include <QStringView>

namespace report {

// Appends `text` in double quotes, UTF-8, escaped byte for byte as Qt's JSON
// writer escapes it: '"' and '\' with a backslash, the control characters
// below U+0020 as \b \f \n \r \t or \u00xx, a lone surrogate as \uxxxx
// (lower-case hexadecimal digits); everything else as it is.
void AppendJsonString(QByteArray& out, QStringView text);

}  // namespace report
