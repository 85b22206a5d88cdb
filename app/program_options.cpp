/*
 * Answers the window program's own command-line requests before any window is needed.
 * ProgramRequestOf picks which text, if either, is asked for, and ProgramUsage and
 * ProgramVersionText supply those texts.
 */
#include "app/program_options.h"

#include <string_view>

#include "selvar_identity.h"

ProgramRequest ProgramRequestOf(int argc, const char* const* argv) {
    // Starts at 1 to pass over the program's name. The first match wins, so "--version -h" gives
    // PrintVersion and "-h --version" gives PrintHelp. Any other argument is skipped, not
    // rejected, so Qt's own options pass through untouched.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return ProgramRequest::PrintHelp;
        }
        if (argument == "--version") {
            return ProgramRequest::PrintVersion;
        }
    }
    // Reached on no arguments at all, as when argc is 1.
    return ProgramRequest::OpenWindow;
}

std::string ProgramUsage() {
    return "Usage: selvar [--help] [--version] [Qt options]\n"
           "\n"
           "Opens the Selvar window for an observer of the Moon. For a chosen local date\n"
           "and time it shows the Sun's selenographic co-longitude and the longitudes of\n"
           "the sunrise and sunset terminators, the Universal Time they refer to, the\n"
           "Moon's phase and the month's New Moon, First Quarter, Full Moon and Last\n"
           "Quarter, moonrise and moonset at the observer's place, and the Moon's right\n"
           "ascension and declination. Settings keeps the observer's longitude and\n"
           "latitude; F1 opens the help.\n"
           "\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
           "The settings are kept in ~/.config/Quillon/Selvar.ini. selvar-report prints\n"
           "the same figures on the terminal, without a display.\n";
}

std::string ProgramVersionText() {
    // Ends in a newline so the caller can print it as it is.
    return std::string("selvar ") + kSelvarVersion + "\n";
}
