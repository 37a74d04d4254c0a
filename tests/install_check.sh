#!/usr/bin/env bash
# Installs into a temporary prefix whose path needs quoting and whose bin
# folder is not on PATH, and checks what a desktop needs of it: the entries
# validate, and the launcher, the Dolphin menu and the Nautilus script each
# start the installed program with the chosen files after "--".
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
started=""
trap 'kill $started 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

prefix="$work/Calvex's apps"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install failed"
binary="$prefix/bin/calvex"
test -x "$binary" || fail "calvex not installed"
entry="$prefix/share/applications/dev.calvex.Calvex.desktop"
desktop-file-validate "$entry" || fail "desktop entry invalid"
grep -qx 'Categories=Utility;FileTools;' "$entry" || fail "desktop entry lacks its categories"
icon="$prefix/share/icons/hicolor/scalable/apps/calvex.svg"
grep -q '<svg' "$icon" || fail "icon missing or not an SVG: $icon"
appstreamcli validate --no-net "$prefix/share/metainfo/dev.calvex.Calvex.metainfo.xml" >/dev/null ||
    fail "metainfo invalid"
menu="$prefix/share/kio/servicemenus/calvex.desktop"
script="$prefix/share/calvex/rename-with-calvex"
test -x "$menu" || fail "Dolphin menu missing or not executable"
test -x "$script" || fail "Nautilus script missing or not executable"
# desktop-file-validate knows no Dolphin menus: the Exec of its action becomes
# the Exec of an application entry, which validates and starts as the launcher does.
python3 "$here/servicemenu_check.py" "$menu" "$work/menu-action.desktop" || fail "Dolphin menu invalid"
desktop-file-validate "$work/menu-action.desktop" || fail "Dolphin menu's Exec invalid"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"

mkdir "$work/files"
touch "$work/files/a b.txt" "$work/files/-c.txt"
# The program runs offscreen and is ended once its arguments are seen.
export QT_QPA_PLATFORM=offscreen HOME="$work" XDG_DATA_HOME="$work/data" PATH=/usr/bin:/bin

# Waits for the process of the installed program and checks the arguments it
# was given; the name of the case first.
expect_started() {
    local name=$1 pid="" p; shift
    for _ in $(seq 200); do
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/exe" 2>/dev/null)" = "$binary" ] && pid=${p#/proc/} && break
        done
        [ -n "$pid" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || fail "$name: the installed calvex did not start"
    started=$pid
    local args
    args=$(tail -z -n +2 "/proc/$pid/cmdline" | tr '\0' '|')
    kill "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    started=""
    local want
    want=$(printf '%s|' "$@")
    [ "$args" = "$want" ] || fail "$name: started with '$args', expected '$want'"
    echo "$name: started $binary with $args"
}

gio launch "$entry" "$work/files/a b.txt" "$work/files/-c.txt" 2>/dev/null ||
    fail "gio could not start the launcher"
expect_started "launcher" -- "$work/files/a b.txt" "$work/files/-c.txt"
gio launch "$work/menu-action.desktop" "$work/files/a b.txt" 2>/dev/null ||
    fail "gio could not start the Dolphin menu's command"
expect_started "Dolphin menu" -- "$work/files/a b.txt"
# Nautilus runs a script in the folder of the selection, with the names.
(cd "$work/files" && exec "$script" "a b.txt" "-c.txt" >/dev/null 2>&1) &
expect_started "Nautilus script" -- "a b.txt" "-c.txt"
