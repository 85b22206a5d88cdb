#!/usr/bin/env bash
# The Windows half, proven without Windows:
#   - cross-builds the plain C++ modules (SELVAR_PLAIN_MODULES in the top-level
#     CMakeLists.txt), the Win32 platform code (platform/win32) and their
#     tests with mingw-w64, warnings as errors;
#   - runs the tests under wine64, the registry tests against wine's own
#     registry, in a wine prefix of its own inside the build folder;
#   - checks the syntax of the Qt adapters of the Windows code against
#     Debian's Qt headers (there is no Qt for Windows here to link them with).
# Skipped, saying so, when the cross compiler, wine or GoogleTest's sources
# are missing; scripts/install-deps.sh installs them.
# Usage: scripts/test-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=x86_64-w64-mingw32-g++-posix
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64 || true)
missing=()
command -v "$compiler" >/dev/null || missing+=("$compiler (g++-mingw-w64-x86-64-posix)")
[ -n "$wine64" ] && [ -x "$wine64" ] || missing+=("wine64")
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=("/usr/src/googletest (googletest)")
if [ ${#missing[@]} -gt 0 ]; then
    echo "Skipping the Windows build and its tests under wine: missing ${missing[*]}."
    echo "scripts/install-deps.sh installs them."
    exit 0
fi

build=$(realpath -m "${1:-build-windows}")
# -O2: at -O3 GCC 12 warns falsely of overlapping copies inside std::string.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSELVAR_BUILD_GUI=OFF -DSELVAR_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

echo "== the Qt adapters of the Windows code, for syntax"
qt=/usr/include/x86_64-linux-gnu/qt6
if [ -d "$qt/QtCore" ]; then
    for source in platform/win32_registry_store.cpp platform/clock_change_watch.cpp \
        platform/registry_key.cpp; do
        "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
            -I. -I"$qt" -I"$qt/QtCore" "$source"
        echo "$source: no errors"
    done
else
    echo "Skipped: Qt's headers ($qt) are missing."
fi

echo "== the tests under wine"
export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install .NET or a browser
# Wine's server and its services start here, once, and stay until the end:
# started by a test they would hold that test's output open after it ended.
# The first start makes the prefix, which takes a while.
log=$build/wine.log
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the wine prefix $WINEPREFIX"
fi
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p </dev/null >"$log" 2>&1
"$wine64" wineboot --init </dev/null >>"$log" 2>&1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
