#!/usr/bin/env bash
# Starts the real calvex on a real X display and waits for its window: on X
# alone, and in a Wayland session that lacks Qt's Wayland platform, where it
# must fall back to X.
set -u
binary=$1
title_prefix="Calvex - Drag and drop files in the worklist - "
work=$(mktemp -d)
app=""; xvfb=""
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

source "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
xvfb=$xvfb_pid
display=$DISPLAY

# A name, then the environment to start calvex in; the data folder goes to a
# temporary home so that the test leaves nothing behind.
start_and_close() {
    local name=$1; shift
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" \
        DISPLAY="$display" "$@" "$binary" >"$work/app.log" 2>&1 &
    app=$!
    for _ in $(seq 150); do
        id=$(DISPLAY="$display" xdotool search --onlyvisible --name "^${title_prefix}" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$name: window mapped: $(DISPLAY="$display" xdotool getwindowname "$id")"
            # Without a window manager there is no one to deliver a close
            # request; ending the process is what closing the only window does.
            kill -TERM "$app"
            for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || { app=""; return 0; }; sleep 0.1; done
            echo "$name: the program did not end"; return 1
        fi
        kill -0 "$app" 2>/dev/null || { echo "$name: calvex exited early:"; cat "$work/app.log"; return 1; }
        sleep 0.1
    done
    echo "$name: no window titled '${title_prefix}...' appeared"; cat "$work/app.log"; return 1
}

status=0
start_and_close "X" QT_QPA_PLATFORM=xcb || status=1
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
    echo "Wayland session without Qt's Wayland platform: skipped, qt6-wayland is installed"
else
    start_and_close "Wayland session without Qt's Wayland platform" \
        WAYLAND_DISPLAY=calvex-test-none XDG_SESSION_TYPE=wayland || status=1
    start_and_close "XDG_SESSION_TYPE=wayland without Qt's Wayland platform" \
        XDG_SESSION_TYPE=wayland || status=1
fi
exit $status
