#include "datetime/picture_text.h"

#include <optional>

#include "datetime/calendar.h"

namespace datetime {

namespace {

// The number a picture letter stands for, or nothing for a letter the
// picture does not know (which is then copied like any other character).
using FieldOf = std::optional<int> (*)(char letter, const int fields[3]);

std::optional<int> DateField(char letter, const int fields[3]) {
    switch (letter) {
        case 'd':
            return fields[0];
        case 'm':
            return fields[1];
        case 'y':
            return fields[2];
        default:
            return std::nullopt;
    }
}

std::optional<int> TimeField(char letter, const int fields[3]) {
    switch (letter) {
        case 'h':
            return fields[0];
        case 'm':
            return fields[1];
        case 's':
            return fields[2];
        default:
            return std::nullopt;
    }
}

// Picture letters are ASCII; the C library's tolower would follow the
// process locale, which a Qt program sets from the user's environment.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Writes `value` right-aligned in `width` characters, keeping its last digits
// when it is longer than the run.
void AppendAligned(std::string& out, int value, std::size_t width, char pad) {
    std::string digits = std::to_string(value);
    if (digits.size() > width) {
        digits.erase(0, digits.size() - width);
    }
    out.append(width - digits.size(), pad);
    out += digits;
}

std::string Render(std::string_view picture, const int fields[3], bool blank, FieldOf fieldOf,
                   char separatorChar, std::string_view separator) {
    std::string out;
    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        const char lower = AsciiLower(c);
        const std::optional<int> value = fieldOf(lower, fields);
        if (!value) {
            if (c == separatorChar) {
                out += separator;
            } else {
                out += c;
            }
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) {
            ++run;
        }
        if (blank) {
            out.append(run, ' ');
        } else {
            AppendAligned(out, *value, run, c == lower ? '0' : ' ');
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string DayNumberToText(std::string_view picture, DayNumber day,
                            std::string_view dateSeparator) {
    const bool blank = day < 0 || day > kLastDay;
    const CalendarDate date = DayNumberToDMY(blank ? kNoDay : day);
    const int fields[3] = {date.Day, date.Month, date.Year};
    return Render(picture, fields, blank, DateField, '/', dateSeparator);
}

std::string DaySecondsToText(std::string_view picture, DaySeconds seconds,
                             std::string_view timeSeparator) {
    const bool blank = seconds < 0 || seconds >= kSecondsPerDay;
    const int s = blank ? 0 : seconds;
    const int fields[3] = {s / 3600, s / 60 % 60, s % 60};
    return Render(picture, fields, blank, TimeField, ':', timeSeparator);
}

}  // namespace datetime
