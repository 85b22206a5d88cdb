#include "app/report/json_string.h"

namespace report {

namespace {

char HexDigit(unsigned value) {
    return "0123456789abcdef"[value & 0xfU];
}

// \u and the four hexadecimal digits of one UTF-16 unit.
void AppendEscapedUnit(QByteArray& out, char16_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += HexDigit(static_cast<unsigned>(unit) >> shift);
    }
}

void AppendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    }
    out += static_cast<char>(0x80 | (code & 0x3f));
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}

}  // namespace

void AppendJsonString(QByteArray& out, QStringView text) {
    out += '"';
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            if (IsHighSurrogate(unit) && i + 1 < size && IsLowSurrogate(text[i + 1].unicode())) {
                const char16_t low = text[++i].unicode();
                AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xd800) << 10) + (low - 0xdc00));
            } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                AppendEscapedUnit(out, unit);
            } else {
                AppendUtf8(out, unit);
            }
            continue;
        }
        switch (unit) {
            case u'"':
                out += "\\\"";
                break;
            case u'\\':
                out += "\\\\";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\f':
                out += "\\f";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            default:
                if (unit < 0x20) {
                    AppendEscapedUnit(out, unit);
                } else {
                    out += static_cast<char>(unit);
                }
        }
    }
    out += '"';
}

}  // namespace report
