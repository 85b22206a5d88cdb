#include "app/report/json_string.h"

#include <string>

namespace report {

namespace {

char HexDigit(unsigned value) {
    return "0123456789abcdef"[value & 0xfU];
}

// \u and the four hexadecimal digits of one UTF-16 unit.
void AppendEscapedUnit(std::string& out, char16_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += HexDigit(static_cast<unsigned>(unit) >> shift);
    }
}

void AppendUtf8(std::string& out, char32_t code) {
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
    // Written into a plain buffer first and appended at once: the texts are
    // short, and most of their characters go over as they are.
    std::string literal;
    literal.reserve(static_cast<std::size_t>(text.size()) + 2);
    literal += '"';
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            if (IsHighSurrogate(unit) && i + 1 < size && IsLowSurrogate(text[i + 1].unicode())) {
                const char16_t low = text[++i].unicode();
                AppendUtf8(literal, 0x10000 + ((char32_t{unit} - 0xd800) << 10) + (low - 0xdc00));
            } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                AppendEscapedUnit(literal, unit);
            } else {
                AppendUtf8(literal, unit);
            }
            continue;
        }
        switch (unit) {
            case u'"':
                literal += "\\\"";
                break;
            case u'\\':
                literal += "\\\\";
                break;
            case u'\b':
                literal += "\\b";
                break;
            case u'\f':
                literal += "\\f";
                break;
            case u'\n':
                literal += "\\n";
                break;
            case u'\r':
                literal += "\\r";
                break;
            case u'\t':
                literal += "\\t";
                break;
            default:
                if (unit < 0x20) {
                    AppendEscapedUnit(literal, unit);
                } else {
                    literal += static_cast<char>(unit);
                }
        }
    }
    literal += '"';
    out.append(literal.data(), static_cast<qsizetype>(literal.size()));
}

}  // namespace report
