#!/usr/bin/env bash
# Takes the picture of the main window for the documentation: runs the real
# program under a virtual X display (Xvfb), grabs the screen and crops it to
# the window. Usage: scripts/screenshot-main-window.sh [BUILD_DIR [OUTPUT.png]]
# The program runs with the Berlin zone, a British locale and a preference
# store of its own, so the picture does not depend on this machine's settings
# and nothing is written to the user's config folder.
# SCREEN=WxHxD picks the virtual screen (1024x768x24), WHOLE_SCREEN=1 keeps
# the whole screen in the picture instead of cropping it to the window, and
# QT_SCALE_FACTOR is passed on: SCREEN=1280x1024x24 QT_SCALE_FACTOR=2
# WHOLE_SCREEN=1 shows where the window opens at scale 2.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${1:-build}")
output=${2:-docs/screenshots/main-window.png}

if [ ! -x "$build/app/selvar" ]; then
    bash scripts/install-deps.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSELVAR_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target selvar
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$(dirname "$output")"

# The window stands at 461,163 and is 366 pixels wide, so the screen is
# wider than 800. Without a window manager the picture is the client area.
screen=${SCREEN:-1024x768x24}
if [ "${WHOLE_SCREEN:-0}" = 1 ]; then crop=(); else crop=(-trim +repage); fi
xvfb-run -a -s "-screen 0 $screen" bash -c '
    program=$1 output=$2 config=$3
    shift 3
    crop=("$@")
    env TZ=Europe/Berlin LANG=en_GB.UTF-8 LC_ALL=en_GB.UTF-8 XDG_CONFIG_HOME="$config" \
        ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    # Wait until the window shows (the screen is black until then).
    for _ in $(seq 1 100); do
        sleep 0.2
        if import -window root -trim +repage "$output" 2>/dev/null &&
           [ "$(identify -format "%w" "$output")" -gt 100 ]; then
            break
        fi
    done
    sleep 1  # let the first paint settle
    import -window root "${crop[@]}" "$output"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
' grab "$build/app/selvar" "$output" "$config" "${crop[@]}" \
    </dev/null
echo "Saved $output ($(identify -format "%wx%h" "$output"))"
