// What the window program answers on its command line before it needs a
// window or a display: --help and --version. Every other argument is left to
// Qt (-platform, -style, ...), as it always was.
#pragma once

#include <string>

enum class ProgramRequest { OpenWindow, PrintHelp, PrintVersion };

// The first of --help (or -h) and --version among the arguments; OpenWindow
// when there is neither. argv[0] is the program's name.
ProgramRequest ProgramRequestOf(int argc, const char* const* argv);

// The text of --help, and of --version ("selvar" and the project version).
std::string ProgramUsage();
std::string ProgramVersionText();
