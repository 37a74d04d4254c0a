#!/usr/bin/env bash
# Builds the Debian package as the README says and inspects it with dpkg-deb:
# its dependencies read from the binary, a stripped program, the launcher
# running /usr/bin/calvex, the icon, the file-manager menus and a metainfo
# file that appstreamcli accepts.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb" >"$work/info" || fail "dpkg-deb cannot read the package"
depends=$(sed -n 's/^ Depends: //p' "$work/info")
echo "depends: $depends"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for f in usr/bin/calvex usr/share/applications/calvex.desktop \
    usr/share/icons/hicolor/scalable/apps/calvex.svg usr/share/metainfo/dev.calvex.Calvex.metainfo.xml \
    usr/share/kio/servicemenus/calvex.desktop usr/share/calvex/rename-with-calvex; do
    grep -qx "\./$f" "$work/files" || fail "package lacks /$f"
done

dpkg-deb -x "$deb" "$work/root"
root=$work/root
file "$root/usr/bin/calvex" | grep -q ', stripped' || fail "calvex is not stripped: $(file "$root/usr/bin/calvex")"
entry=$root/usr/share/applications/calvex.desktop
desktop-file-validate "$entry" || fail "desktop entry invalid"
grep -qx 'Exec=/usr/bin/calvex -- %F' "$entry" || fail "launcher: $(grep '^Exec=' "$entry")"
grep -qx 'Exec=/usr/bin/calvex -- %F' "$root/usr/share/kio/servicemenus/calvex.desktop" ||
    fail "Dolphin menu does not run /usr/bin/calvex"
grep -q "^exec /usr/bin/calvex -- \"\$@\"$" "$root/usr/share/calvex/rename-with-calvex" ||
    fail "Nautilus script does not run /usr/bin/calvex"
appstreamcli validate --no-net "$root/usr/share/metainfo/dev.calvex.Calvex.metainfo.xml" ||
    fail "metainfo invalid"
