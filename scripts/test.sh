#!/usr/bin/env bash
# Checks the formatting of every C++ file, builds everything with warnings as
# errors under AddressSanitizer and UndefinedBehaviorSanitizer (benchmarks
# included, not run) and runs every test; runs each fuzz target for 20 s on
# its checked-in corpus; then builds the Debian package and tests it
# installed (scripts/test-package.sh), and cross-builds the Windows code and
# runs its tests under wine (scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh

build=build-test
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DSELVAR_WERROR=ON -DSELVAR_SANITIZE=ON -DSELVAR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# Widget tests run on Qt's offscreen platform; nothing needs a display.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The fuzz targets (clang, libFuzzer), built apart with only what they link.
for target in report_arguments_fuzz batch_line_fuzz settings_file_fuzz; do
    bash scripts/fuzz.sh "$target" 20
done

# The Debian package: lintian, installed, run and removed again.
bash scripts/test-package.sh

# The Windows half: cross-built with mingw-w64, its tests run under wine.
bash scripts/test-windows.sh
