#!/usr/bin/env bash
# Starts the real calvex on a real X display and waits for its window.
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

# The data folder goes to a temporary home so that the test leaves nothing behind.
HOME="$work" XDG_DATA_HOME="$work/data" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 150); do
    id=$(DISPLAY="$display" xdotool search --onlyvisible --name "^${title_prefix}" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
        echo "window mapped: $(DISPLAY="$display" xdotool getwindowname "$id")"
        # Without a window manager there is no one to deliver a close request;
        # ending the process is what closing the only window does.
        kill -TERM "$app"
        for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || exit 0; sleep 0.1; done
        echo "the program did not end"; exit 1
    fi
    kill -0 "$app" 2>/dev/null || { echo "calvex exited early:"; cat "$work/app.log"; exit 1; }
    sleep 0.1
done
echo "no window titled '${title_prefix}...' appeared"; cat "$work/app.log"; exit 1
