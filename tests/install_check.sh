#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a desktop needs of it.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/calvex" || { echo "calvex not installed"; exit 1; }
entry="$prefix/share/applications/calvex.desktop"
desktop-file-validate "$entry"
grep -qx 'Exec=calvex -- %F' "$entry" || { echo "desktop entry lacks 'Exec=calvex -- %F'"; exit 1; }
grep -qx 'Categories=Utility;FileTools;' "$entry" || { echo "desktop entry lacks its categories"; exit 1; }
icon="$prefix/share/icons/hicolor/scalable/apps/calvex.svg"
test -s "$icon" || { echo "icon missing: $icon"; exit 1; }
grep -q '<svg' "$icon" || { echo "icon is not an SVG"; exit 1; }
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
