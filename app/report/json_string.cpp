#include "app/report/json_string.h"

namespace report {

namespace {

char HexDigit(unsigned value) {
    return "0123456789abcdef"[value & 0xfU];
}

// \u and the four hexadecimal digits of one UTF-16 unit.
char* WriteEscapedUnit(char* out, char16_t unit) {
    *out++ = '\\';
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4) {
        *out++ = HexDigit(static_cast<unsigned>(unit) >> shift);
    }
    return out;
}

char* WriteUtf8(char* out, char32_t code) {
    if (code < 0x800) {
        *out++ = static_cast<char>(0xc0 | (code >> 6));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xe0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    } else {
        *out++ = static_cast<char>(0xf0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    }
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
    return out;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}

// The escape of an ASCII character, or nothing when it goes over as it is.
char ShortEscape(char16_t unit) {
    switch (unit) {
        case u'"':
            return '"';
        case u'\\':
            return '\\';
        case u'\b':
            return 'b';
        case u'\f':
            return 'f';
        case u'\n':
            return 'n';
        case u'\r':
            return 'r';
        case u'\t':
            return 't';
        default:
            return 0;
    }
}

}  // namespace

void AppendJsonString(QByteArray& out, QStringView text) {
    // Written in place behind what is there: a unit takes at most six bytes
    // (\uxxxx; UTF-8 takes three, or four for a pair of two units), and the
    // room left over is cut off at the end.
    const qsizetype size = text.size();
    const qsizetype start = out.size();
    out.resize(start + 6 * size + 2);
    char* const begin = out.data();
    char* p = begin + start;
    *p++ = '"';
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            if (IsHighSurrogate(unit) && i + 1 < size && IsLowSurrogate(text[i + 1].unicode())) {
                const char16_t low = text[++i].unicode();
                p = WriteUtf8(p, 0x10000 + ((char32_t{unit} - 0xd800) << 10) + (low - 0xdc00));
            } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                p = WriteEscapedUnit(p, unit);
            } else {
                p = WriteUtf8(p, unit);
            }
        } else if (const char escape = ShortEscape(unit)) {
            *p++ = '\\';
            *p++ = escape;
        } else if (unit < 0x20) {
            p = WriteEscapedUnit(p, unit);
        } else {
            *p++ = static_cast<char>(unit);
        }
    }
    *p++ = '"';
    out.truncate(p - begin);
}

}  // namespace report
