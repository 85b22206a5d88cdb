// The text forms of keys and values in the settings file, as QSettings
// writes and reads them in its INI format, decoded from the file's bytes so
// that the store reads every value of one snapshot of the file and can write
// a new file without QSettings laying it out on disk.
//
// Values (the text after "=", up to the end of its line):
//   text          1, "  padded  ", "a, b", \n \t \x1 escapes, UTF-8;
//                 @String(...) when it holds a null character
//   binary        @ByteArray(\x1\x2...)  (bytes above 0x7e as \x escapes)
//   32-bit number @Variant(\0\0\0\x81 + 8 bytes)  (a QDataStream of a long)
// A list ("a, b" without quotes), @Rect, @Size, @Point, @Invalid() and every
// @Variant that holds neither an int nor a long within 32 bits are values of
// another type. "@@x" is the text "@x".
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/registry_key.h"

namespace platform {

// The value named `name` that `text` stands for (Text, Binary, Number32 or
// Other). `text` is the raw value of one line: what follows the "=" up to
// the end of the line, continuation lines (a backslash before the line
// break) included.
RegistryValue DecodeSettingsValue(const QString& name, QByteArrayView text);

// The text after "=" that reads back as `value`, which is of type Text,
// Binary or Number32.
QByteArray EncodeSettingsValue(const RegistryValue& value);

// A key as the file holds it (blanks around it removed): %XX and %UXXXX
// escapes decoded, a backslash read as "/".
QString DecodeSettingsKey(QByteArrayView text);

// The key as QSettings writes it: letters, digits, "_", "-" and "." as they
// are, "/" as a backslash, everything else as %XX or %UXXXX.
QByteArray EncodeSettingsKey(const QString& key);

}  // namespace platform
