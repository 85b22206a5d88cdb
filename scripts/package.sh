#!/usr/bin/env bash
# Builds the Debian package of Selvar with CPack: a Release build with
# Debian's own compiler and linker flags (hardening included), installed into
# a .deb whose library dependencies dpkg-shlibdeps computes.
# Usage: scripts/package.sh [BUILD_DIR]   (default build-package)
# Prints the path of the .deb on standard output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=$(realpath -m "${1:-build-package}")
# The flags Debian builds its packages with; -ffile-prefix-map keeps the
# source folder's path out of the programs.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

# The build talks on standard error: standard output is the package's path.
{
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DSELVAR_BUILD_TESTS=OFF -DSELVAR_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)"
    rm -rf "$build/package"
    (cd "$build" && cpack -G DEB)
} >&2
ls "$build"/package/selvar_*.deb
