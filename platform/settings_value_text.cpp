#include "platform/settings_value_text.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace platform {

namespace {

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

char16_t HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<char16_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<char16_t>(c - 'a' + 10);
    }
    return static_cast<char16_t>(c - 'A' + 10);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blanks at the end of `text` from `limit` on are dropped: those that stood
// in the file unquoted and unescaped.
void ChopTrailingBlanks(QString& text, qsizetype limit) {
    qsizetype end = text.size();
    while (end > limit && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t')) {
        --end;
    }
    text.truncate(end);
}

// The character of a one-letter escape such as \n, or 0 when `c` is none.
char OneLetterEscape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return c;
        default:
            return 0;
    }
}

// A value's text after its quotes and escapes are read: one text, or a list
// when a comma stood outside quotes.
struct UnquotedValue {
    QString Text;
    bool IsList = false;
};

// Quotes group text and keep its blanks; blanks before a value and after it
// (outside quotes) are dropped; a backslash escapes one character (\n, \x41,
// \101, \" ...), continues the line before a line break, and is dropped with
// the character after it otherwise. The bytes between escapes are UTF-8, read
// by one decoder, so a character split by an escape still joins up.
UnquotedValue Unquote(QByteArrayView raw) {
    UnquotedValue value;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString& text = value.Text;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const qsizetype size = raw.size();

    const auto skipBlanks = [&] {
        while (i < size && IsBlank(raw[i])) {
            ++i;
        }
        chopLimit = text.size();
    };
    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= size) {
                return value;  // a backslash at the very end: nothing more
            }
            const char escaped = raw[i++];
            if (const char letter = OneLetterEscape(escaped)) {
                text += QLatin1Char(letter);
            } else if (escaped == 'x') {
                if (i >= size) {
                    return value;
                }
                if (IsHexDigit(static_cast<unsigned char>(raw[i]))) {
                    char16_t code = 0;
                    while (i < size && IsHexDigit(static_cast<unsigned char>(raw[i]))) {
                        code = static_cast<char16_t>((code << 4) + HexValue(raw[i++]));
                    }
                    text += QChar(code);
                }
            } else if (escaped >= '0' && escaped <= '7') {
                char16_t code = static_cast<char16_t>(escaped - '0');
                while (i < size && raw[i] >= '0' && raw[i] <= '7') {
                    code = static_cast<char16_t>((code << 3) + (raw[i++] - '0'));
                }
                text += QChar(code);
            } else if (escaped == '\n' || escaped == '\r') {
                // A continued line; \r\n and \n\r count as one break.
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escaped) {
                    ++i;
                }
            }
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted) {
                ChopTrailingBlanks(text, chopLimit);
            }
            value.IsList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') {
                ++j;
            }
            text += utf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        ChopTrailingBlanks(text, chopLimit);
    }
    return value;
}

// QSettings' argument count of @Rect(...), @Size(...) and @Point(...): one
// for each blank and each ")" after the opening parenthesis.
qsizetype ArgumentCount(const QString& text, qsizetype open) {
    qsizetype count = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text.at(i) == u' ' || text.at(i) == u')') {
            ++count;
        }
    }
    return count;
}

// The big-endian integer of `width` bytes at `at`, or 0 when the data ends
// before it (as QDataStream leaves a number it cannot read).
qint64 BigEndianAt(const QByteArray& data, qsizetype at, qsizetype width) {
    if (data.size() < at + width) {
        return 0;
    }
    quint64 bits = 0;
    for (qsizetype i = 0; i < width; ++i) {
        bits = (bits << 8) | static_cast<unsigned char>(data[at + i]);
    }
    if (width == 4) {
        return static_cast<qint32>(static_cast<quint32>(bits));
    }
    return static_cast<qint64>(bits);
}

// Type ids of a QVariant in a QDataStream of version Qt_4_0, as QSettings
// writes and reads them: an int is 2; a long is 129 (Qt 4's number, which
// Qt 5 and 6 read as their own 32) or 32.
constexpr quint32 kStreamInt = 2;
constexpr quint32 kStreamLong = 32;
constexpr quint32 kStreamQt4Long = 129;
constexpr qsizetype kStreamIdSize = 4;
constexpr qsizetype kStreamLongSize = 8;

RegistryValue Other(const QString& name) {
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Other;
    return value;
}

// @Variant(...): the stream's bytes run to the end of the text, closing
// parenthesis included, as QSettings reads them. Only an int and a long
// within 32 bits are numbers.
RegistryValue FromStream(const QString& name, const QByteArray& stream) {
    if (stream.size() < kStreamIdSize) {
        return Other(name);
    }
    const auto id = static_cast<quint32>(BigEndianAt(stream, 0, kStreamIdSize));
    if (id == kStreamInt) {
        return NumberValue(name, static_cast<qint32>(BigEndianAt(stream, kStreamIdSize, 4)));
    }
    if (id == kStreamLong || id == kStreamQt4Long) {
        const qint64 number = BigEndianAt(stream, kStreamIdSize, kStreamLongSize);
        if (number >= std::numeric_limits<qint32>::min() &&
            number <= std::numeric_limits<qint32>::max()) {
            return NumberValue(name, static_cast<qint32>(number));
        }
    }
    return Other(name);
}

// What QSettings makes of a value's text once its quotes and escapes are
// read: the @ forms, "@@" for a leading "@", else the text itself.
RegistryValue Typed(const QString& name, const QString& text) {
    if (text.startsWith(u'@')) {
        if (text.endsWith(u')')) {
            if (text.startsWith(QLatin1String("@ByteArray("))) {
                return BinaryValue(name, text.sliced(11).chopped(1).toLatin1());
            }
            if (text.startsWith(QLatin1String("@String("))) {
                return TextValue(name, text.sliced(8).chopped(1));
            }
            if (text.startsWith(QLatin1String("@Variant("))) {
                return FromStream(name, text.sliced(9).toLatin1());
            }
            if (text.startsWith(QLatin1String("@DateTime(")) ||
                (text.startsWith(QLatin1String("@Rect(")) && ArgumentCount(text, 5) == 4) ||
                (text.startsWith(QLatin1String("@Size(")) && ArgumentCount(text, 5) == 2) ||
                (text.startsWith(QLatin1String("@Point(")) && ArgumentCount(text, 6) == 2) ||
                text == QLatin1String("@Invalid()")) {
                return Other(name);
            }
        }
        if (text.startsWith(QLatin1String("@@"))) {
            return TextValue(name, text.sliced(1));
        }
    }
    return TextValue(name, text);
}

// QSettings' escaping of a value's text: control characters, quotes and
// backslashes escaped; a hex digit straight after a \x or \0 escape escaped
// too, so that it is not read as part of it; quotes around the whole when it
// holds ";", "," or "=" or starts or ends with a blank. Characters above
// 0x7e are UTF-8, except in @ByteArray and @Variant, where each is a byte,
// and U+FEFF, escaped.
QByteArray Escaped(const QString& text) {
    const bool asUtf8 = !text.startsWith(QLatin1String("@ByteArray(")) &&
                        !text.startsWith(QLatin1String("@Variant("));
    QByteArray result;
    result.reserve(text.size() * 2 + 2);
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=') {
            needsQuotes = true;
        }
        if (escapeNextHexDigit && IsHexDigit(c)) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextHexDigit = false;
        const char letter = c == u'\a'   ? 'a'
                            : c == u'\b' ? 'b'
                            : c == u'\f' ? 'f'
                            : c == u'\n' ? 'n'
                            : c == u'\r' ? 'r'
                            : c == u'\t' ? 't'
                            : c == u'\v' ? 'v'
                                         : 0;
        if (c == 0) {
            result += "\\0";
            escapeNextHexDigit = true;
        } else if (letter != 0) {
            result += '\\';
            result += letter;
        } else if (c == u'"' || c == u'\\') {
            result += '\\';
            result += static_cast<char>(c);
        } else if (c <= 0x1f || (c >= 0x7f && !asUtf8) || c == 0xfeff) {
            // U+FEFF as UTF-8 would be read as a byte order mark and dropped
            // (QSettings writes it so, and loses it): escaped, it stays.
            result += "\\x" + QByteArray::number(c, 16);
            escapeNextHexDigit = true;
        } else if (asUtf8 && c >= 0x80) {
            // A surrogate pair is one character of UTF-8.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                              text.at(i + 1).isLowSurrogate();
            const qsizetype length = pair ? 2 : 1;
            result += text.sliced(i, length).toUtf8();
            i += length - 1;
        } else {
            result += static_cast<char>(c);
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result = '"' + result + '"';
    }
    return result;
}

}  // namespace

RegistryValue DecodeSettingsValue(const QString& name, QByteArrayView text) {
    const UnquotedValue value = Unquote(text);
    if (value.IsList) {
        return Other(name);
    }
    return Typed(name, value.Text);
}

QByteArray EncodeSettingsValue(const RegistryValue& value) {
    switch (value.Type) {
        case RegistryValueType::Text:
            // A null character would end the text for some readers: QSettings
            // wraps such a text in @String().
            if (value.Text.contains(QChar::Null)) {
                return Escaped(QLatin1String("@String(") + value.Text + QLatin1Char(')'));
            }
            return Escaped(value.Text.startsWith(u'@') ? QLatin1Char('@') + value.Text
                                                       : value.Text);
        case RegistryValueType::Binary:
            return Escaped(QLatin1String("@ByteArray(") + QString::fromLatin1(value.Binary) +
                           QLatin1Char(')'));
        case RegistryValueType::Number32: {
            QByteArray stream(kStreamIdSize + kStreamLongSize, '\0');
            qToBigEndian<quint32>(kStreamQt4Long, stream.data());
            qToBigEndian<qint64>(value.Number, stream.data() + kStreamIdSize);
            return Escaped(QLatin1String("@Variant(") + QString::fromLatin1(stream) +
                           QLatin1Char(')'));
        }
        case RegistryValueType::Absent:
        case RegistryValueType::Other:
            break;
    }
    return QByteArray();
}

QString DecodeSettingsKey(QByteArrayView text) {
    const QString key = QString::fromUtf8(text);
    QString result;
    result.reserve(key.size());
    qsizetype i = 0;
    while (i < key.size()) {
        const QChar c = key.at(i);
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == key.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        // %XX, or %UXXXX for a character beyond Latin-1; a "%" that starts
        // neither stays as it is. (QSettings reads the digits with
        // toUShort, which allows a sign and blanks.)
        const bool wide = key.at(i + 1) == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= key.size()
                                ? QStringView(key).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray EncodeSettingsKey(const QString& key) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    QByteArray result;
    for (const QChar character : key) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            result += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            result += static_cast<char>(c);
        } else if (c <= 0xff) {
            result += '%';
            result += kHexDigits[c / 16];
            result += kHexDigits[c % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) {
                result += kHexDigits[(c >> shift) & 0xf];
            }
        }
    }
    return result;
}

}  // namespace platform
