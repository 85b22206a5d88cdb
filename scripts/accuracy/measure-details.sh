#!/usr/bin/env bash
# Measures the angles of the Details window that the engine's comparison
# leaves out (bright limb, axis, parallactic angle) against the Swiss
# Ephemeris with its JPL-based files and the IAU rotation model of the Moon:
# builds details_angles.cpp with the engine's sources and libswe into
# build-accuracy/ (the program itself is never linked to libswe) and prints a
# Markdown table. An argument gives the number of instants (default 20000).
# Needs libswe-dev and swe-basic-data (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

mkdir -p build-accuracy
"${CXX:-g++}" -std=c++20 -O2 -I . -I scripts/accuracy \
    scripts/accuracy/details_angles.cpp ephemeris/*.cpp -lswe -o build-accuracy/details_angles
build-accuracy/details_angles "$@"
