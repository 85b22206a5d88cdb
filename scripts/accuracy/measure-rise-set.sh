#!/usr/bin/env bash
# Measures moonrise and moonset of the main window against the Swiss
# Ephemeris with its JPL-based files (/usr/share/libswe/ephe) and prints a
# Markdown table. Usage: scripts/accuracy/measure-rise-set.sh [FIELDS [SEED [--list]]]
# Needs libswe-dev and swe-basic-data (scripts/install-deps.sh). The program
# is built from the engine's sources into build-accuracy/; the Swiss
# Ephemeris is never linked into Selvar itself.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=build-accuracy
mkdir -p "$out"
"${CXX:-g++}" -std=c++20 -O2 -I . scripts/accuracy/rise_set_rule.cpp astro/*.cpp datetime/*.cpp \
    -lswe -o "$out/rise_set_rule"
"$out/rise_set_rule" "${1:-720}" "${2:-20260101}" ${3:+"$3"}
