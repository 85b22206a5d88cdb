/*
 * Folds a UTF-8 feature name into the key by which names are compared. Fold decodes one character
 * at a time with DecodeUtf8. Blanks are dropped, or, with keepBlanks, reduced to single inner
 * spaces. ASCII capitals are lower-cased, and characters from U+00C0 to U+017F take their table
 * entry when it is not empty. Everything else, invalid bytes included, is copied as its original
 * bytes. FeatureNameKey and FeatureNameSpacedKey are the two settings of keepBlanks.
 */
#include "planner/feature_name_key.h"

#include <array>
#include <cstdint>

namespace planner {
namespace {

// The plain letters of U+00C0..U+017F (Latin-1 Supplement from À, Latin
// Extended-A), lower case; an empty entry keeps the character (× and ÷).
constexpr std::size_t kFoldedFirst = 0xC0;
// Indexed by code point minus kFoldedFirst, so its 0xC0 entries cover U+00C0..U+017F. An entry may
// hold two letters, so a key can be longer than the name has characters.
constexpr std::array<std::string_view, 0x180 - kFoldedFirst> kFoldedLetters = {
    // U+00C0
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // U+00D0
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "ss",
    // U+00E0
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // U+00F0
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "y",
    // U+0100
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "d",
    "d",
    // U+0110
    "d",
    "d",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "g",
    "g",
    "g",
    "g",
    // U+0120
    "g",
    "g",
    "g",
    "g",
    "h",
    "h",
    "h",
    "h",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    // U+0130
    "i",
    "i",
    "ij",
    "ij",
    "j",
    "j",
    "k",
    "k",
    "k",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    // U+0140
    "l",
    "l",
    "l",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "o",
    "o",
    "o",
    "o",
    // U+0150
    "o",
    "o",
    "oe",
    "oe",
    "r",
    "r",
    "r",
    "r",
    "r",
    "r",
    "s",
    "s",
    "s",
    "s",
    "s",
    "s",
    // U+0160
    "s",
    "s",
    "t",
    "t",
    "t",
    "t",
    "t",
    "t",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    // U+0170
    "u",
    "u",
    "u",
    "u",
    "w",
    "w",
    "y",
    "y",
    "y",
    "z",
    "z",
    "z",
    "z",
    "z",
    "z",
    "s",
};

// Only valid decoded characters are tested. 9..13 covers tab, line feed, vertical tab, form feed
// and carriage return.
bool IsBlank(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// One decoded character and the bytes it took; a byte that does not start
// a well-formed sequence is returned alone with `valid` false.
struct Decoded {
    char32_t Char;
    std::size_t Length;
    bool Valid;
};

// Requires at < text.size(). The lead byte's high bits give the length from 1 to 4, and each
// continuation byte must be 10xxxxxx. For C3 A9 the length is 2 and c starts at 0x03, then becomes
// (0x03 << 6) | 0x29 = 0xE9.
Decoded DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        return {lead, 1, true};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return {lead, 1, false};
    }
    // A sequence cut off by the end of the text consumes only its lead byte; the next call starts
    // again from the following byte.
    if (at + length > text.size()) {
        return {lead, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {lead, 1, false};
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // kSmallest is indexed by length and rejects overlong forms: C0 80 decodes to 0, which is
    // below 0x80. Surrogates and values above U+10FFFF are rejected as well.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {lead, 1, false};
    }
    return {c, length, true};
}

std::string Fold(std::string_view name, bool keepBlanks) {
    std::string key;
    key.reserve(name.size());
    bool pendingBlank = false;
    for (std::size_t at = 0; at < name.size();) {
        const Decoded d = DecodeUtf8(name, at);
        const std::string_view bytes = name.substr(at, d.Length);
        at += d.Length;
        if (d.Valid && IsBlank(d.Char)) {
            // Set only when keepBlanks is on and the key already has text, so leading blanks never
            // produce a space. A run of blanks yields one space, and trailing blanks leave a
            // pending blank that nothing emits: "  Ross  E " gives "ross e".
            pendingBlank = keepBlanks && !key.empty();
            continue;
        }
        if (pendingBlank) {
            key += ' ';
            pendingBlank = false;
        }
        if (d.Valid && d.Char >= U'A' && d.Char <= U'Z') {
            key += static_cast<char>(d.Char - U'A' + U'a');
        } else if (d.Valid && d.Char >= kFoldedFirst &&
                   d.Char < kFoldedFirst + kFoldedLetters.size() &&
                   !kFoldedLetters[d.Char - kFoldedFirst].empty()) {
            key += kFoldedLetters[d.Char - kFoldedFirst];
        } else {
            // The original bytes are copied, so an invalid byte stays a single byte and other
            // characters keep their UTF-8 encoding.
            key += bytes;
        }
    }
    return key;
}

}  // namespace

std::string FeatureNameKey(std::string_view name) {
    return Fold(name, false);
}

std::string FeatureNameSpacedKey(std::string_view name) {
    return Fold(name, true);
}

}  // namespace planner
