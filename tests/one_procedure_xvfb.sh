#!/usr/bin/env bash
# One procedure at a time, in the real calvex on a real X display: a Recreate
# preview and a Rename run (slowed by the preloaded shim, so that each shows
# its progress window) are driven over the accessibility bus twice, once left
# alone and once with every option toggled, every command pressed, every text
# set and list lines selected while each piece of work goes on. The files,
# the journal, the lists, the captions and the controls must come out the same.
# usage: one_procedure_xvfb.sh CALVEX TARGET_SHIM
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
start_real_display || exit 1

shim=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
count=200

# One run in a folder of its own: the program copied there (its journals go
# beside it) and the files to rename.
run() {
    local name=$1; shift
    local dir="$work/$name"
    mkdir -p "$dir/bin" "$dir/files"
    cp "$calvex" "$dir/bin/calvex"
    for i in $(seq -w 1 $count); do : >"$dir/files/photo_$i.txt"; done
    HOME="$dir" XDG_DATA_HOME="$dir/data" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '
        source "$XVFB_SH" && start_a11y_bus
        launcher=$a11y_pid
        dir=$1; shim=$2; shift 2
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
        LD_PRELOAD="$shim" CALVEX_SLOW_RENAME_MS=25 CALVEX_SLOW_STAT_MS=40 \
        CALVEX_SLOW_STAT_IN="$dir/files/" "$dir/bin/calvex" "$dir"/files/* >/dev/null 2>&1 &
        app=$!
        /usr/bin/python3 "$HERE/atspi_meddle.py" "$@"
        status=$?
        kill $app $launcher 2>/dev/null
        exit $status' bash "$dir" "$shim" "$@" "$dir/seen" 2>&1 | sed "s/^/$name: /"
    [ "${PIPESTATUS[0]}" = 0 ] || { echo "$name: the run could not be driven"; return 1; }
    # What the run left: the window as read, the files, and the journal with
    # the test's folder and the files' numbers (which differ between the two
    # folders) written alike.
    sed "s|$dir/|<dir>/|g" "$dir/seen" >"$work/$name.seen"
    ls "$dir/files" >>"$work/$name.seen"
    local journals=("$dir"/bin/Log*.txt)
    echo "journals: ${#journals[@]}" >>"$work/$name.seen"
    sed -e "s|$dir/|<dir>/|g" -e 's/,[0-9]*\r$//' "${journals[@]}" >>"$work/$name.seen"
}

calvex=$1
export HERE="$here"
run alone || exit 1
run disturbed --meddle || exit 1

grep -c '^\[  OK  \]' "$work/alone.seen" >/dev/null
renamed=$(grep -c '^[0-9][0-9][0-9]\.txt$' "$work/alone.seen")
echo "files renamed in the run left alone: $renamed"
[ "$renamed" = $count ] || { echo "the run left alone did not rename every file"; exit 1; }
if ! diff "$work/alone.seen" "$work/disturbed.seen"; then
    echo "the disturbed run differs from the run left alone"
    exit 1
fi
echo "the disturbed run equals the run left alone"
