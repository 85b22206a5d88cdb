#!/usr/bin/env bash
# Measures the terminator planner's windows against a reference sky (the
# Swiss Ephemeris with its JPL-based files and the IAU rotation model of the
# Moon): builds planner_windows.cpp with the planner's and the engine's
# sources and libswe into build-accuracy/ (the program itself is never
# linked to libswe) and prints a Markdown table. --quick: 60 days a case
# instead of a year. Needs libswe-dev and swe-basic-data
# (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

mkdir -p build-accuracy
"${CXX:-g++}" -std=c++20 -O2 -I . -I scripts/accuracy \
    scripts/accuracy/planner_windows.cpp \
    planner/window_search.cpp planner/observing_conditions.cpp planner/terminator_search.cpp \
    planner/window_figures.cpp ephemeris/*.cpp -lswe -o build-accuracy/planner_windows
build-accuracy/planner_windows "$@"
