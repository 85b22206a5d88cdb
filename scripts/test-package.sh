#!/usr/bin/env bash
# Checks the Debian package as a user gets it:
#   - builds it (scripts/package.sh) and lets lintian look at it: an error
#     fails, warnings are shown;
#   - unpacks it into a fresh root and checks the files a desktop looks for,
#     with appstreamcli validate-tree;
#   - as root, installs it with dpkg, runs both programs from /usr/bin (the
#     window under Xvfb, with its icon), removes it again and checks that
#     none of its files is left. Without root, or when a selvar package is
#     installed on this machine already (it is left alone), the programs run
#     from the fresh root instead.
# Usage: scripts/test-package.sh [BUILD_DIR]   (default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(bash scripts/package.sh "${1:-build-package}" | tail -n 1)
version=$(dpkg-deb --field "$deb" Version)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

echo "== lintian"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || { echo "lintian found errors" >&2; exit 1; }

work=$(mktemp -d)
installed_by_us=no
cleanup() {
    if [ "$installed_by_us" = yes ]; then
        dpkg --purge selvar >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "package test: $*" >&2
    exit 1
}

echo "== the files, unpacked into a fresh root"
root=$work/root
dpkg-deb -x "$deb" "$root"
app_id=$(basename "$(ls "$root"/usr/share/applications/*.desktop)" .desktop)
for file in usr/bin/selvar usr/bin/selvar-report \
    usr/share/man/man1/selvar.1.gz usr/share/man/man1/selvar-report.1.gz \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/icons/hicolor/scalable/apps/selvar.svg \
    usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/selvar.png \
    usr/share/doc/selvar/copyright usr/share/doc/selvar/changelog.gz; do
    [ -f "$root/$file" ] || fail "/$file is missing"
done
for size in 16 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/selvar.png")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon has the wrong size"
done
appstreamcli validate-tree --no-net "$root"
# The programs find their data in their resources, never in the source tree.
if grep -l -F "$PWD" "$root"/usr/bin/*; then
    fail "a program holds the path of the source folder"
fi

# Both programs answer from `bindir`; the window opens under Xvfb with its
# icon and stays up.
check_programs() {
    local bindir=$1
    local home=$work/home
    mkdir -p "$home"
    [ "$("$bindir/selvar-report" --version)" = "selvar-report $version" ] ||
        fail "selvar-report --version does not say $version"
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$bindir/selvar" --version)" = "selvar $version" ] ||
        fail "selvar --version does not say $version"
    local report
    report=$(env HOME="$home" XDG_CONFIG_HOME="$home" TZ=UTC LANG=C.UTF-8 \
        "$bindir/selvar-report" --date 2021-03-05 --time 14:23 --zone Europe/London \
        --locale en_GB --longitude -0.1 --latitude 51.5 --decimals 1)
    grep -qx 'Caption: Selvar: 170.4' <<<"$report" || fail "the report is not the expected one"
    echo "$bindir/selvar-report: $(wc -l <<<"$report") lines, $(head -n 1 <<<"$report")"
    env -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home" xvfb-run -a -s "-screen 0 1024x768x24" \
        bash -c '
            "$1" 2>/dev/null &
            pid=$!
            for _ in $(seq 1 50); do
                sleep 0.2
                window=$(xwininfo -root -tree | grep -m 1 "\"Selvar: " | awk "{print \$1}") || true
                [ -n "$window" ] && break
            done
            alive=no
            kill -0 "$pid" 2>/dev/null && alive=yes
            icon=$(xprop -id "${window:-0}" _NET_WM_ICON 2>/dev/null | head -n 1)
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null || true
            [ -n "$window" ] && [ "$alive" = yes ] || { echo "the window did not open" >&2; exit 1; }
            [[ "$icon" == *"Icon ("* ]] || { echo "the window has no icon" >&2; exit 1; }
            echo "$1: the window opened with its icon"
        ' window "$bindir/selvar" </dev/null || fail "the installed window program failed"
}

already=$(dpkg-query -W -f='${Status}' selvar 2>/dev/null || true)
if [ "$(id -u)" -ne 0 ] || [[ "$already" == *" installed" ]]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "== not root: the programs run from the fresh root, not installed with dpkg"
    else
        echo "== a selvar package is installed on this machine and is left alone:"
        echo "   the programs run from the fresh root (dpkg --purge selvar to test with dpkg)"
    fi
    check_programs "$root/usr/bin"
    echo "Package test passed (fresh root): $deb"
    exit 0
fi

echo "== dpkg -i, the programs from /usr/bin, dpkg --purge"
# One install at a time on this machine; dpkg itself may be busy a while.
exec 9>/run/lock/selvar-package-test.lock
flock -w 900 9
for try in $(seq 1 30); do
    if dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then
        installed_by_us=yes
        break
    fi
    grep -q 'lock' "$work/dpkg.log" && [ "$try" -lt 30 ] || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
    sleep 5
done
check_programs /usr/bin
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' >"$work/files"
dpkg --purge selvar >/dev/null
installed_by_us=no
[ "$(dpkg-query -W -f='${Status}' selvar 2>/dev/null || true)" != "install ok installed" ] ||
    fail "selvar is still installed"
while read -r file; do
    [ ! -e "$file" ] || fail "$file is left after dpkg --purge"
done <"$work/files"
echo "Package test passed (dpkg -i, run, dpkg --purge): $deb"
