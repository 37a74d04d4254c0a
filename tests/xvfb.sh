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
