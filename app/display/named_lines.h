// Every text of the main window as "name: text" lines, in the order and under
// the names of kWindowLines: what the window copies for an observing log, in
// the form selvar-report prints.
#pragma once

#include <QString>

#include "app/display/window_texts.h"

namespace display {

// "Caption: ...\nlblDate: ...\n...StatusBar2: ...\n", whole texts, never the
// shortened ones a narrow label shows.
QString NamedLinesText(const WindowTexts& texts);

}  // namespace display
