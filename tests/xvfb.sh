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
    export DISPLAY=":$number"
    # The number comes when the server listens; a program started at once on
    # a machine busy starting other servers could still fail to connect, so
    # the server must first answer a client of its own.
    local _
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && { rm -rf "$fifo_dir"; return 0; }
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer:"; cat "$fifo_dir/log"; rm -rf "$fifo_dir"
    return 1
}

# Inside a D-Bus session (dbus-run-session): starts the accessibility bus and
# waits until it and its registry answer, since a program that asks for the
# bus too early, or registers before the registry is up, is held back until
# its request times out (on a loaded machine, past a test's patience). The
# launcher's pid is in a11y_pid.
start_a11y_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    a11y_pid=$!
    local address=
    for _ in $(seq 100); do
        address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null) && break
        sleep 0.1
    done
    address=$(echo $address) # the reply is indented
    [ -n "$address" ] || { echo "the accessibility bus did not start" >&2; return 1; }
    # A call to the registry starts it if it is not up yet, and returns once
    # it answers.
    dbus-send --bus="$address" --dest=org.a11y.atspi.Registry --print-reply \
        --reply-timeout=30000 /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping \
        >/dev/null 2>&1 || echo "the accessibility registry did not answer" >&2
    return 0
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
