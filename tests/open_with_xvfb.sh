#!/usr/bin/env bash
# Starts the real calvex with paths on its command line, on a real X display
# with an accessibility bus, and reads its worklist as a screen reader would.
set -u
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") # calvex starts in other folders
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
start_real_display || exit 1
display=$DISPLAY

mkdir -p "$work/files"
touch "$work/files/b.txt" "$work/files/a.txt" "$work/files/c d.txt"

run_case() { # a shell check to run beside calvex, then calvex's arguments
    # calvex starts in $start_in when it is set
    local check=$1; shift
    START_IN="${start_in:-.}" HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '
        source "$XVFB_SH" && start_a11y_bus
        launcher=$a11y_pid
        app_binary=$1; check=$2; shift 2
        (cd "$START_IN" && exec "$app_binary" "$@") >/dev/null 2>&1 &
        app=$!
        eval "$check"
        status=$?
        kill $app $launcher 2>/dev/null
        exit $status' bash "$binary" "$check" "$@" 2>/dev/null
}

read_list() { echo "/usr/bin/python3 '$here/atspi_read.py' worklist $*"; }

# The report is a message box titled "Calvex"; once it is answered, only the
# existing path is in the worklist.
answer_report='
    for _ in $(seq 600); do
        box=$(xdotool search --onlyvisible --name "^Calvex\$" 2>/dev/null | head -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { echo "no report appeared"; exit 1; }
    echo "report shown"
    # No window manager runs here: give the box the focus, then press Enter.
    xdotool windowfocus --sync "$box" key Return
'

# A screen reader's Toggle action on the option buttons runs their handlers:
# the mode procedure enables the Recreate options, and each check box's
# caption follows its state while the preview numbers the files its way.
toggle() { echo "/usr/bin/python3 '$here/atspi_read.py' toggle '$1'"; }
toggle_options="$(read_list a.txt b.txt "'c d.txt'") && $(toggle Recreate) &&
    $(toggle 'Delete Original Name') && $(toggle Ascending) &&
    /usr/bin/python3 '$here/atspi_read.py' preview '[00000] \"000 (c d).txt\"' \
        '[00001] \"001 (b).txt\"' '[00002] \"002 (a).txt\"'"

status=0
run_case "$(read_list a.txt b.txt "'c d.txt'")" \
    "$work/files/b.txt" "$work/files/a.txt" "$work/files/c d.txt" || status=1
run_case "$answer_report
$(read_list a.txt)" "$work/files/a.txt" "$work/files/missing.txt" || status=1

# Relative paths are read in the folder calvex was started in, never in its
# own data folder, where a history file of the same name lives.
mkdir -p "$work/here"
touch "$work/here/StringList.txt" "$work/here/other.txt"
start_in="$work/here" run_case "$(read_list other.txt StringList.txt)" \
    StringList.txt other.txt || status=1

# Names that Qt would take for its own options are paths like any other, as
# is everything after "--" (as the desktop entry passes files).
mkdir -p "$work/dashes"
touch "$work/dashes/-platform" "$work/dashes/a.jpg" "$work/dashes/-style" \
    "$work/dashes/-reverse" "$work/dashes/--" "$work/dashes/file:x"
start_in="$work/dashes" run_case "$(read_list -platform -reverse -style a.jpg)" \
    -platform a.jpg -style -reverse || status=1
start_in="$work/dashes" run_case "$(read_list -- -style file:x)" \
    -- -- file:x -style || status=1
run_case "$toggle_options" "$work/files/a.txt" "$work/files/b.txt" "$work/files/c d.txt" || status=1
exit $status
