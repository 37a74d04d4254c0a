# Sourced by the tests that need a real X display: start_xvfb starts Xvfb on a
# display of its own choosing (-displayfd, so that parallel runs never race for
# a number) and sets DISPLAY; its pid is in xvfb_pid.
start_xvfb() {
    local fifo_dir
    fifo_dir=$(mktemp -d)
    mkfifo "$fifo_dir/fd"
    Xvfb -displayfd 3 -screen 0 ${XVFB_SCREEN:-1024x768x24} -nolisten tcp 3>"$fifo_dir/fd" >"$fifo_dir/log" 2>&1 &
    xvfb_pid=$!
    local number
    if ! read -r -t 20 number <"$fifo_dir/fd"; then
        echo "Xvfb did not start:"; cat "$fifo_dir/log"; rm -rf "$fifo_dir"; return 1
    fi
    rm -rf "$fifo_dir"
    export DISPLAY=":$number"
}

# Inside a D-Bus session (dbus-run-session): starts the accessibility bus and
# waits until it answers, since a program that asks for its address too early
# is held back until the request times out. Its pid is in a11y_pid.
start_a11y_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    a11y_pid=$!
    for _ in $(seq 100); do
        dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
        sleep 0.1
    done
}

# The usual start of a real-window script: a work folder in $work, and an X
# server of its own; both go when the script exits, with every pid the script
# adds to pids. Scripts run inside the server's session find this file in
# XVFB_SH.
start_real_display() {
    work=$(mktemp -d)
    pids=()
    trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
    export XVFB_SH="${BASH_SOURCE[0]}"
    start_xvfb || return 1
    pids+=("$xvfb_pid")
}
