#!/usr/bin/env bash
# Starts the real calvex with paths on its command line, on a real X display
# with an accessibility bus, and reads its worklist as a screen reader would.
set -u
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

display=""
for n in $(seq 131 170); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$work/files"
touch "$work/files/b.txt" "$work/files/a.txt" "$work/files/c d.txt"

run_case() { # expectation check, then calvex arguments
    local check=("${!1}"); shift
    HOME="$work" XDG_DATA_HOME="$work/data" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        launcher=$!
        "$0" "$@" >/dev/null 2>&1 &
        app=$!
        /usr/bin/python3 "'"$here"'/atspi_read.py" '"${check[*]@Q}"'
        status=$?
        kill $app $launcher 2>/dev/null
        exit $status' "$binary" "$@" 2>/dev/null
}

status=0
expect_list=(worklist "a.txt" "b.txt" "c d.txt")
run_case expect_list[@] "$work/files/b.txt" "$work/files/a.txt" "$work/files/c d.txt" || status=1
expect_report=(report "not existing local files")
run_case expect_report[@] "$work/files/a.txt" "$work/files/missing.txt" || status=1
exit $status
