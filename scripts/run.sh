#!/usr/bin/env bash
# Builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSELVAR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat <<MSG
Built $build/app/selvar, but there is no display to open its window on.
  - On a machine without a screen, run it under a virtual one:
        xvfb-run -a $build/app/selvar
  - Or print every figure the window shows on the terminal:
        $build/app/selvar-report --help
MSG
    exit 0
fi
exec "$build/app/selvar"
