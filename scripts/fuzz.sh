#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (only they and what they link) and
# runs one of them for a number of seconds on its checked-in corpus:
#
#   bash scripts/fuzz.sh report_arguments_fuzz 600
#
# Targets: report_arguments_fuzz, batch_line_fuzz, settings_file_fuzz. New
# inputs the fuzzer finds go to a scratch folder, never into the corpus. A
# crash or a broken promise stops the run with status 1 and leaves the input
# in build-fuzz/artifacts/: add it to tests/fuzz/corpus/TARGET/ (every run
# replays the corpus) and write a test for the fault it shows.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
    echo "usage: bash scripts/fuzz.sh TARGET SECONDS" >&2
    exit 2
fi
target=$1
seconds=$2
case "$target" in
    report_arguments_fuzz | batch_line_fuzz | settings_file_fuzz) ;;
    *)
        echo "unknown fuzz target '$target'" >&2
        exit 2
        ;;
esac

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DSELVAR_BUILD_FUZZ=ON -DSELVAR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "$target" >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "fuzzing $target for $seconds s"
"$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$scratch" "tests/fuzz/corpus/$target" 2>"$build/artifacts/$target.log" || {
    tail -n 40 "$build/artifacts/$target.log" >&2
    echo "$target failed; the input is in $build/artifacts/" >&2
    exit 1
}
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/artifacts/$target.log" || true
