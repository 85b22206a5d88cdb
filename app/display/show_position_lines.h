// The right ascension and declination lines of the main window.
#pragma once

#include "app/display/window_texts.h"
#include "datetime/types.h"

// The Moon's geocentric position at `universal`: "RA: " + hours and minutes,
// "Dec: " + degrees and minutes.
void ShowPositionLines(datetime::DayStamp universal, WindowTexts& texts);
