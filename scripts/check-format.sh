#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (the project's
# .clang-format) would write. Every .h and .cpp file git knows is checked, so
# a new folder is covered without naming it here.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
else
    # An unpacked copy without its history: every file but the build trees.
    mapfile -t files < <(find . -path './build*' -prune -o -path './.git' -prune -o \
        \( -name '*.h' -o -name '*.cpp' \) -type f -print | sort)
fi

if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no C++ files found" >&2
    exit 1
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "check-format: run clang-format -i on the files above" >&2
    exit 1
fi
