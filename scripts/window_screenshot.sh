#!/usr/bin/env bash
# Takes a screenshot of the window under a Qt style, as a user who starts
# `calvex -style STYLE` sees it: two files on the worklist, "a" found and
# replaced with "photo ", under a virtual display. Needs a build (bash
# scripts/test.sh), Xvfb, xdotool and ImageMagick's import.
# usage: bash scripts/window_screenshot.sh STYLE OUTPUT.png [BUILD_FOLDER]
#   e.g. bash scripts/window_screenshot.sh Adwaita-Dark docs/calvex-window-dark.png
set -u
[[ $# -ge 2 ]] || { echo "usage: $0 STYLE OUTPUT.png [BUILD_FOLDER]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
style=$1
out=$(realpath "$2")
build=$(cd "${3:-$root/build}" && pwd)
source "$root/tests/xvfb.sh"
XVFB_SCREEN=800x600x24 start_real_display || exit 1
mkdir -p "$work/files"
: >"$work/files/a.txt"
: >"$work/files/b.txt"

HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE= \
    "$build/app/calvex" -style "$style" "$work/files/a.txt" "$work/files/b.txt" \
    >"$work/log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^Calvex - " 2>/dev/null | head -n 1)
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "the window did not open:"; cat "$work/log"; exit 1; }
# The find box, then the replace box, and Enter for the preview.
xdotool windowfocus --sync "$window" key alt+f type a
xdotool key alt+w type "photo "
xdotool key Return
sleep 1
import -window root -trim +repage "$out" || exit 1
echo "$out"
