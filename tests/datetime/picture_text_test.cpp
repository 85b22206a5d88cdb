/*
 * Checks that a picture turns into date or time text. Each run of a date letter (d, m, y) or time
 * letter (h, m, s) becomes the number, padded to the run's length: lower case pads with "0", upper
 * case with blanks. A number longer than its run keeps only its last digits. In a date picture
 * each "/" becomes the given separator, which may be several bytes or characters; in a time
 * picture the separator takes the place of ":". All other characters are copied. Values outside
 * the calendar or the day blank each letter but keep the picture's width and the separator.
 */
#include "datetime/picture_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "datetime/calendar.h"

namespace datetime {
namespace {

// The same case shape serves dates and times, so value holds either a day number or seconds of the
// day.
struct PictureCase {
    const char* picture;
    int value;  // DayNumber or DaySeconds
    const char* separator;
    const char* expected;
};

// Single-digit day and month show the padding; 31 December 1999 shows truncation.
const DayNumber k5March2024 = DMYToDayNumber(5, 3, 2024);
const DayNumber k31December1999 = DMYToDayNumber(31, 12, 1999);

// Worked: "DD" for 5 gives " 5", "yyyyy" for 2024 gives "02024", and "D/M/Y" for 31/12/1999 keeps
// 1, 2 and 9. "." and ":" stay as they are even when a separator is given.
TEST(DayNumberToText, ReplacesEachRunOfADateLetter) {
    const PictureCase cases[] = {
        {"dd/mm/yyyy", k5March2024, "/", "05/03/2024"},
        {"mm/dd/yyyy", k5March2024, "-", "03-05-2024"},
        {"yyyy/mm/dd", k5March2024, ".", "2024.03.05"},
        {"dd/mm/yyyy", k31December1999, "/", "31/12/1999"},
        {"dd/mm/yyyy", 0, "/", "01/01/1600"},
        {"dd/mm/yyyy", kLastDay, "/", "31/12/3999"},
        // Upper case pads with blanks, lower case with "0".
        {"DD/MM/YYYYY", k5March2024, "/", " 5/ 3/ 2024"},
        {"ddd/mmm/yyyyy", k5March2024, "/", "005/003/02024"},
        {"D/M/Y", k31December1999, "/", "1/2/9"},
        // A number longer than its run keeps its last digits.
        {"d/m/yy", k5March2024, "/", "5/3/24"},
        {"y", k5March2024, "/", "4"},
        {"d", k31December1999, "/", "1"},
        // A multi-byte separator; other characters are copied, ":" included.
        {"dd/mm/yyyy", k5March2024, "\xE2\x88\x95",
         "05\xE2\x88\x95"
         "03\xE2\x88\x95"
         "2024"},
        {"yyyy/mm/dd", k5March2024, " / ", "2024 / 03 / 05"},
        {"dd.mm.yyyy", k5March2024, "-", "05.03.2024"},
        {"dd:mm hh x", k5March2024, "-", "05:03 hh x"},
        {"", k5March2024, "/", ""},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(DayNumberToText(c.picture, c.value, c.separator), c.expected)
            << c.picture << " " << c.value;
    }
}

// Each letter becomes one blank, and the separator is still substituted, as in "  -  -    ".
TEST(DayNumberToText, BlanksTheLettersOutsideTheCalendar) {
    const PictureCase cases[] = {
        {"dd/mm/yyyy", -1, "/", "  /  /    "},
        {"mm/dd/yyyy", kLastDay + 1, "-", "  -  -    "},
        {"DD.MM.YYYY", -1, "/", "  .  .    "},
        {"yyyy/mm/dd", std::numeric_limits<int>::min(), ".", "    .  .  "},
        {"yyyy/mm/dd", std::numeric_limits<int>::max(), ".", "    .  .  "},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(DayNumberToText(c.picture, c.value, c.separator), c.expected)
            << c.picture << " " << c.value;
    }
}

// 45296 = 12 * 3600 + 34 * 60 + 56, giving "12h34h56". Here m means minutes; "h" for 10 hours
// keeps "0", while "hhh" pads it to "010".
TEST(DaySecondsToText, ReplacesEachRunOfATimeLetter) {
    const PictureCase cases[] = {
        {"hh:mm", 0, ":", "00:00"},
        {"hh:mm", 86399, ":", "23:59"},
        {"hh:mm", 3661, ".", "01.01"},
        {"hh:mm:ss", 3661, ":", "01:01:01"},
        {"hh:mm:ss", 45296, "h", "12h34h56"},
        {"HH:MM", 3661, ":", " 1: 1"},
        {"h:m:s", 3661, ":", "1:1:1"},
        {"h", 36000, ":", "0"},  // 10 keeps its last digit
        {"hhh", 36000, ":", "010"},
        {"hh:mm", 3661, "\xE2\x80\xA4",
         "01\xE2\x80\xA4"
         "01"},
        // "/" and the date letters are copied in a time picture.
        {"hh/mm dd", 3661, ":", "01/01 dd"},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(DaySecondsToText(c.picture, c.value, c.separator), c.expected)
            << c.picture << " " << c.value;
    }
}

// 86400 is one past the last second, 86399, so it is blanked just like -1 and the int extremes.
TEST(DaySecondsToText, BlanksTheLettersOutsideTheDay) {
    const PictureCase cases[] = {
        {"hh:mm", -1, ":", "  :  "},
        {"hh:mm", 86400, ".", "  .  "},
        {"HH:MM:SS", -1, ":", "  :  :  "},
        {"hh:mm", std::numeric_limits<int>::min(), ":", "  :  "},
        {"hh:mm", std::numeric_limits<int>::max(), ":", "  :  "},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(DaySecondsToText(c.picture, c.value, c.separator), c.expected)
            << c.picture << " " << c.value;
    }
}

}  // namespace
}  // namespace datetime
