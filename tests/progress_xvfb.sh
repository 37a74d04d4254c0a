#!/usr/bin/env bash
# A long Rename run of the real calvex on a real X display, its renames slowed
# as on a network share: the progress window is read over the accessibility
# bus while the run goes on, its count grows, and its Cancel stops the run
# with the files, the journal and the status lines in agreement.
# usage: progress_xvfb.sh CALVEX TARGET_SHIM
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
start_real_display || exit 1

# The journals go beside the program: a copy of it in the test's own folder.
mkdir -p "$work/bin" "$work/files"
cp "$1" "$work/bin/calvex"
shim=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
count=600
for i in $(seq -w 1 $count); do : >"$work/files/photo_$i.txt"; done

atspi() { /usr/bin/python3 "$here/atspi_read.py" "$@"; }
export -f atspi
export here

HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
dbus-run-session -- bash -c '
    source "$XVFB_SH" && start_a11y_bus
    launcher=$a11y_pid
    work=$1; shim=$2
    # A sanitized build puts its runtime first; the preloaded file follows it.
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    LD_PRELOAD="$shim" CALVEX_SLOW_RENAME_MS=20 "$work/bin/calvex" "$work"/files/* >/dev/null 2>&1 &
    app=$!
    status=1
    # Recreate numbers every file, so that each one is renamed.
    if atspi toggle Recreate && atspi press Rename; then
        for _ in $(seq 300); do
            box=$(xdotool search --onlyvisible --name "^Calvex\$" 2>/dev/null | head -n 1)
            [ -n "$box" ] && break
            sleep 0.1
        done
        if [ -z "$box" ]; then
            echo "no confirmation appeared"
        else
            xdotool windowfocus --sync "$box" key Return
            # Two readings of the window, the second with a higher count,
            # while the run goes on; then its Cancel.
            atspi progress Renaming && atspi press Cancel && atspi statuses && status=0
        fi
    fi
    kill $app $launcher 2>/dev/null
    exit $status' bash "$work" "$shim" 2>/dev/null | tee "$work/log"
[ "${PIPESTATUS[0]}" = 0 ] || { echo "the run could not be watched"; exit 1; }

ok=$(sed -n 's/^ok: //p' "$work/log")
renamed=$(ls "$work/files" | grep -c '^[0-9][0-9][0-9]\.txt$')
kept=$(ls "$work/files" | grep -c '^photo_')
journal=$(ls "$work/bin"/Log*.txt)
lines=$(wc -l <"$journal")
echo "status lines OK: $ok, files renamed: $renamed, kept: $kept, journal lines: $lines"
# Stopped midway; every renamed file has its status line and its journal line
# (line 1 holds the last index), and no other file was touched.
[ "$ok" -gt 0 ] && [ "$ok" -lt $count ] || { echo "the run was not stopped midway"; exit 1; }
[ "$renamed" = "$ok" ] || { echo "files and status lines disagree"; exit 1; }
[ $((renamed + kept)) = $count ] || { echo "files went missing"; exit 1; }
[ "$lines" = $((ok + 1)) ] || { echo "the journal does not hold exactly the renames"; exit 1; }
[ "$(head -n 1 "$journal" | tr -d '\r')" = $((count - 1)) ] || { echo "journal line 1 is wrong"; exit 1; }
