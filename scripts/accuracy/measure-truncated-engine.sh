#!/usr/bin/env bash
# Measures what the window's own figures are worth. The engine (astro/)
# against the Swiss Ephemeris with its JPL-based files: the Moon's right
# ascension, declination and illuminated fraction, the Sun's longitude, the
# instants of the principal phases, moonrise and moonset, 1989 to 2050. The
# co-longitude tables (co_longitude/) against the precise engine
# (ephemeris/), every fifth hour of 1989 to 2050. Needs libswe-dev and
# swe-basic-data (scripts/install-deps.sh); nothing of it enters the program.
# Usage: scripts/accuracy/measure-truncated-engine.sh [SAMPLES]
set -euo pipefail
cd "$(dirname "$0")/../.."

out=build-accuracy
mkdir -p "$out"
cxx=("${CXX:-g++}" -std=c++20 -O2 -I.)
"${cxx[@]}" scripts/accuracy/truncated_engine.cpp astro/*.cpp datetime/*.cpp -lswe \
    -o "$out/truncated_engine"
"${cxx[@]}" scripts/accuracy/co_longitude_tables.cpp co_longitude/*.cpp datetime/*.cpp \
    ephemeris/*.cpp -o "$out/co_longitude_tables"
"$out/truncated_engine" "${1:-20000}"
"$out/co_longitude_tables"
