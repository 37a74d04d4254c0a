#!/usr/bin/env bash
# Takes docs/calvex-progress.png: a Recreate Rename run of 2,000 files, its
# renames slowed as on a network share, under a virtual display, photographed
# while the progress window is up. Needs a build (bash scripts/test.sh) and
# ImageMagick's import.
# usage: bash scripts/progress_screenshot.sh [BUILD_FOLDER]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/tests/xvfb.sh"
XVFB_SCREEN=1100x760x24 start_real_display || exit 1
mkdir -p "$work/bin" "$work/Trip"
cp "$build/app/calvex" "$work/bin/calvex"
for i in $(seq -w 1 2000); do : >"$work/Trip/IMG_$i.JPG"; done

HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
dbus-run-session -- bash -c '
    source "$XVFB_SH" && start_a11y_bus
    launcher=$a11y_pid
    root=$1; build=$2; work=$3; out=$4
    atspi() { /usr/bin/python3 "$root/tests/atspi_read.py" "$@"; }
    LD_PRELOAD="$build/tests/libtarget_shim.so" CALVEX_SLOW_RENAME_MS=30 \
        "$work/bin/calvex" "$work"/Trip/* >/dev/null 2>&1 &
    app=$!
    atspi toggle Recreate && atspi press Rename
    for _ in $(seq 300); do
        box=$(xdotool search --onlyvisible --name "^Calvex\$" 2>/dev/null | head -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    xdotool windowfocus --sync "$box" key Return
    atspi progress Renaming && sleep 1 && import -window root -trim +repage "$out"
    status=$?
    kill $app $launcher 2>/dev/null
    exit $status' bash "$root" "$build" "$work" "$root/docs/calvex-progress.png"
