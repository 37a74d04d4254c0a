#!/usr/bin/env bash
# Starts the real calvex where no display can be reached: it must say so in
# one line and exit with code 1, not abort with Qt's advice to reinstall.
set -u
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number that no X server here listens on.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

status=0
check() { # a name for the case, what the line must say, then the environment to start calvex in
    local name=$1 says=$2; shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 HOME="$work" \
        XDG_DATA_HOME="$work/data" \
        "$@" "$binary" "$work/a.txt" >"$work/out" 2>"$work/err" </dev/null
    local code=$? lines
    lines=$(wc -l <"$work/err")
    if [ "$code" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q "^calvex: cannot open a graphical display: $says" "$work/err"; then
        echo "$name: $(cat "$work/err")"
    else
        echo "$name: exit code $code, $lines lines on stderr:"; cat "$work/err"; status=1
    fi
}
check "no display set" "neither DISPLAY nor WAYLAND_DISPLAY"
check "X display not reachable" "" DISPLAY=":$free" QT_QPA_PLATFORM=xcb
# A Wayland session without Qt's Wayland platform: Calvex tries X, and says
# which package is missing when X cannot be reached either.
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
    echo "Wayland without its platform: skipped, qt6-wayland is installed"
else
    check "Wayland without its platform, no X" "Qt's Wayland platform is not installed (install the package qt6-wayland)$" \
        WAYLAND_DISPLAY=calvex-test-none XDG_SESSION_TYPE=wayland
    check "Wayland without its platform, X not reachable" ".*, and Qt's Wayland platform is not installed (install the package qt6-wayland)$" \
        WAYLAND_DISPLAY=calvex-test-none XDG_SESSION_TYPE=wayland DISPLAY=":$free"
    check "Wayland asked for, not installed" "Qt's Wayland platform is not installed" \
        WAYLAND_DISPLAY=calvex-test-none QT_QPA_PLATFORM=wayland
fi
# The line comes in the user's language, although Qt fails before the program
# installs its translations.
if locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=de_DE.UTF-8 HOME="$work" \
        XDG_DATA_HOME="$work/data" "$binary" "$work/a.txt" >"$work/out" 2>"$work/err" </dev/null
    if grep -q '^calvex: Grafische Anzeige kann nicht geöffnet werden: weder DISPLAY' "$work/err"; then
        echo "German: $(cat "$work/err")"
    else
        echo "German: not in German:"; cat "$work/err"; status=1
    fi
else
    echo "German: skipped, the de_DE.UTF-8 locale is not installed"
fi
exit $status
