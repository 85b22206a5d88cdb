#!/bin/bash
# Compares every text the window and the report print, for this tree and for
# a git revision (default: main), over every month 1600-3999 (the first and
# the last second of each month and a moment within it) and 8,000 more
# instants, at ten places and zones (CONFIG: their numbers, 0-9, in the
# order to run them; default all). Release builds in build-sweep/; takes
# about an hour on the project's machine.
#   bash scripts/text_sweep/run.sh [REVISION] [CONFIG...]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
base=${1:-main}
shift || true
configs=(
    "Europe/Berlin en_GB 13.4 52.5 1"
    "America/Los_Angeles en_US -116.6611 33.3936 0"
    "Australia/Lord_Howe de_DE 159.08 -31.55 1"
    "Arctic/Longyearbyen nb_NO 15.6 78.2 0"
    "Antarctica/McMurdo en_NZ 166.7 -77.8 1"
    "Asia/Kolkata ja_JP 77.2 28.6 0"
    "UTC fr_FR 0 0 1"
    "America/St_Johns en_CA -53 65 0"
    "Pacific/Kiritimati en_US -157.4 89.9 1"
    "Asia/Tokyo ja_JP 139.7 -66.5 0"
)
indexes=("$@")
if [ ${#indexes[@]} -eq 0 ]; then
    indexes=(0 1 2 3 4 5 6 7 8 9)
fi

work=$root/build-sweep
mkdir -p "$work"
# A fresh copy of the revision, of which only the files that differ replace
# those of the last run: its build stays valid for the rest.
rm -rf "$work/base-new"
mkdir -p "$work/base-new" "$work/base-src"
git archive "$base" | tar -x -C "$work/base-new"
(cd "$work/base-new" && find . -type f) | while read -r file; do
    if ! cmp -s "$work/base-new/$file" "$work/base-src/$file"; then
        mkdir -p "$(dirname "$work/base-src/$file")"
        cp "$work/base-new/$file" "$work/base-src/$file"
    fi
done
(cd "$work/base-src" && find . -type f) | while read -r file; do
    [ -e "$work/base-new/$file" ] || rm "$work/base-src/$file"
done
rm -rf "$work/base-new"
for side in base this; do
    source=$root
    [ "$side" = base ] && source=$work/base-src
    cmake -S scripts/text_sweep -B "$work/$side-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DSELVAR_SOURCE="$source" -Wno-dev >/dev/null
    cmake --build "$work/$side-build" --target text_sweep selvar-report
done

"$work/this-build/text_sweep" instants >"$work/instants.txt"
status=0
for i in "${indexes[@]}"; do
    read -r zone locale longitude latitude decimals <<<"${configs[$i]}"
    for side in base this; do
        "$work/$side-build/text_sweep" window "$zone" "$locale" "$longitude" "$latitude" \
            "$decimals" <"$work/instants.txt" >"$work/$side-window-$i.tsv"
        "$work/$side-build/app/selvar-report" --batch --json --zone "$zone" --locale "$locale" \
            --longitude "$longitude" --latitude "$latitude" --decimals "$decimals" \
            <"$work/instants.txt" >"$work/$side-report-$i.jsonl" || true
    done
    for kind in window-$i.tsv report-$i.jsonl; do
        if cmp -s "$work/base-$kind" "$work/this-$kind"; then
            echo "${configs[$i]}: $kind the same"
        else
            echo "${configs[$i]}: $kind DIFFERENT"
            status=1
        fi
    done
done
exit $status
