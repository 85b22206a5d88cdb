// Dates and times written from a picture such as "dd/mm/yyyy" or "hh:mm".
//
// Every run of one picture letter is replaced by the number it stands for,
// right-aligned in the run: a lower-case letter pads with "0", an upper-case
// one with blanks, and a number longer than its run keeps its last digits.
// Date letters: d day, m month, y year. Time letters: h hour, m minute,
// s second. "/" in a date picture becomes the date separator and ":" in a
// time picture the time separator; every other character is copied. A value
// out of range gives the picture with its letters blanked.
#pragma once

#include <string>
#include <string_view>

#include "datetime/types.h"

namespace datetime {

std::string DayNumberToText(std::string_view picture, DayNumber day,
                            std::string_view dateSeparator = "/");

std::string DaySecondsToText(std::string_view picture, DaySeconds seconds,
                             std::string_view timeSeparator = ":");

}  // namespace datetime
