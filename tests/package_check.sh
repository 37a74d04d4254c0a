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
for f in usr/bin/calvex usr/share/applications/dev.calvex.Calvex.desktop \
    usr/share/icons/hicolor/scalable/apps/calvex.svg usr/share/metainfo/dev.calvex.Calvex.metainfo.xml \
    usr/share/kio/servicemenus/calvex.desktop usr/share/calvex/rename-with-calvex; do
    grep -qx "\./$f" "$work/files" || fail "package lacks /$f"
done

dpkg-deb -x "$deb" "$work/root"
root=$work/root
file "$root/usr/bin/calvex" | grep -q ', stripped' || fail "calvex is not stripped: $(file "$root/usr/bin/calvex")"
entry=$root/usr/share/applications/dev.calvex.Calvex.desktop
desktop-file-validate "$entry" || fail "desktop entry invalid"
grep -qx 'Exec=/usr/bin/calvex -- %F' "$entry" || fail "launcher: $(grep '^Exec=' "$entry")"
grep -qx 'Exec=/usr/bin/calvex -- %F' "$root/usr/share/kio/servicemenus/calvex.desktop" ||
    fail "Dolphin menu does not run /usr/bin/calvex"
grep -q "^exec /usr/bin/calvex -- \"\$@\"$" "$root/usr/share/calvex/rename-with-calvex" ||
    fail "Nautilus script does not run /usr/bin/calvex"
appstreamcli validate --no-net "$root/usr/share/metainfo/dev.calvex.Calvex.metainfo.xml" ||
    fail "metainfo invalid"

# What a distribution asks of a package: the licence, the changelog and the
# manual page; the service menu not executable under /usr/share; Qt's Wayland
# plugin recommended; the hardening flags in the program; and no error or
# warning from lintian.
for f in usr/share/doc/calvex/copyright usr/share/doc/calvex/changelog.gz \
    usr/share/man/man1/calvex.1.gz; do
    test -s "$root/$f" || fail "package lacks /$f"
done
grep -q '^License: GPL-3.0-or-later' "$root/usr/share/doc/calvex/copyright" ||
    fail "copyright names no GPL-3.0-or-later"
zcat "$root/usr/share/man/man1/calvex.1.gz" | grep -q '^\.SH NAME' || fail "man page unreadable"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$root/usr/share/metainfo/dev.calvex.Calvex.metainfo.xml" || fail "metainfo names no licence"
grep -q '<release version=' "$root/usr/share/metainfo/dev.calvex.Calvex.metainfo.xml" ||
    fail "metainfo names no release"
! grep -q 'https\?://calvex' "$root/usr/share/metainfo/dev.calvex.Calvex.metainfo.xml" ||
    fail "metainfo points to a site that does not exist"
test ! -x "$root/usr/share/kio/servicemenus/calvex.desktop" || fail "service menu is executable"
recommends=$(sed -n 's/^ Recommends: //p' "$work/info")
grep -q '\bqt6-wayland\b' <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"

bin=$root/usr/bin/calvex
readelf -h "$bin" | grep -q 'Type: *DYN' || fail "calvex is not position-independent"
readelf -lW "$bin" | grep -q 'GNU_RELRO' || fail "calvex has no RELRO segment"
readelf -dW "$bin" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "calvex is not bound at start (-z now)"
readelf --dyn-syms -W "$bin" | grep -q '__stack_chk_fail' || fail "calvex has no stack protector"
# The checked buffer functions show in the binary only where a call of the
# program's own code can be checked: the flag is looked for in the build.
# A Debug build (the sanitizer build of CI) has no optimisation, which the
# checks need, and goes without them.
if grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt"; then
    echo "fortify: not looked for in a Debug build"
else
    grep -rqs -- '-D_FORTIFY_SOURCE=2' "$build/build.ninja" "$build/CMakeFiles/Makefile2" \
        "$build/app/CMakeFiles" || fail "the program is built without -D_FORTIFY_SOURCE=2"
fi

version=$("$bin" --version) || fail "calvex --version failed"
[[ "$version" == "calvex "* ]] || fail "calvex --version: $version"
LC_ALL=C.UTF-8 "$bin" --help | grep -q '^Usage: calvex' || fail "calvex --help shows no usage"

command -v lintian >/dev/null || fail "lintian is not installed (scripts/packages.txt)"
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1
status=$?
cat "$work/lintian"
[[ $status -eq 0 ]] || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"
