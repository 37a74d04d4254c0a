#!/usr/bin/env bash
# What a Debian packager checks, on the sources and on two builds of the
# Debian package made as scripts/package.sh makes them (dpkg-buildpackage):
# one version everywhere, the manual page and the metainfo validated, the
# Build-Depends complete, the source package and the .deb free of lintian
# errors and warnings (every info and pedantic tag mended or overridden with
# its reason), the same bytes from both builds, and the .deb's contents: its
# dependencies, a stripped and hardened program, the launchers, the icon and
# the documents.
#   package_check.sh <build folder>
set -u
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for tool in mandoc appstreamcli lintian dpkg-buildpackage dh git; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/packages.txt)"
done

# One version: CMake's project version, which the program shows, is the
# upstream version of debian/changelog, the manual page's and the newest
# release of the metainfo.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
debian=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
metainfo=$root/app/dev.calvex.Calvex.metainfo.xml
[[ "$("$build/app/calvex" --version)" == "calvex $version" ]] ||
    fail "calvex --version: $("$build/app/calvex" --version), the project: $version"
[[ "${debian%-*}" == "$version" ]] || fail "debian/changelog: $debian, the project: $version"
grep -q "^\.TH CALVEX 1 [0-9-]* \"calvex $version\"" "$root/docs/calvex.1" ||
    fail "the manual page's version: $(head -n 1 "$root/docs/calvex.1")"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "the metainfo's newest release: $newest"
grep -q "^## $version " "$root/CHANGELOG.md" || fail "CHANGELOG.md has no entry for $version"
echo "version: $version everywhere (Debian: $debian)"

# The manual page: every section a packager looks for, and mandoc's lint.
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES "SEE ALSO"; do
    grep -q "^\.SH \"\?$section\"\?$" "$root/docs/calvex.1" || fail "the manual page lacks $section"
done
mandoc -Tlint -Wall "$root/docs/calvex.1" >"$work/mandoc" 2>&1
[[ ! -s "$work/mandoc" ]] || { cat "$work/mandoc"; fail "mandoc -Tlint"; }
echo "manual page: every section, mandoc -Tlint clean"

# The metainfo: strict and pedantic, where the one note left is that its id
# has capitals (dev.calvex.Calvex, the id it was released under); the name,
# summary and description in every language shipped; launched by the desktop
# entry of the same id.
appstreamcli validate --no-net --strict --pedantic "$metainfo" >"$work/as" 2>&1
grep -E '^[EWIP]: ' "$work/as" | grep -v '^P: dev.calvex.Calvex:3: cid-contains-uppercase-letter' \
    >"$work/as-left" && { cat "$work/as"; fail "appstreamcli validate --strict --pedantic"; }
for ts in "$root"/translations/calvex_*.ts; do
    lang=$(basename "$ts" .ts); lang=${lang#calvex_}
    for tag in name summary p li; do
        grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$tag> in $lang"
    done
done
grep -q '<launchable type="desktop-id">dev.calvex.Calvex.desktop</launchable>' "$metainfo" ||
    fail "the metainfo's launchable is not dev.calvex.Calvex.desktop"
echo "metainfo: valid (strict, pedantic), translated, launched by dev.calvex.Calvex.desktop"

# Build-Depends: all there on this machine, from the lists scripts/ install.
(cd "$root" && dpkg-checkbuilddeps) || fail "dpkg-checkbuilddeps: Build-Depends missing here"

# Two builds, one after the other in the same folder (where ccache can serve
# the second, and the next run's); the second leaves the tests out, which
# change nothing in the package. The folder is the build folder's, so that a
# run leaves the sources alone.
pkgdir=$build/package-check
start=$SECONDS
bash "$root/scripts/build_package.sh" "$pkgdir" >"$work/one.log" 2>&1 ||
    { tail -n 60 "$work/one.log"; fail "dpkg-buildpackage (with the tests) failed"; }
echo "first build, with its tests: $((SECONDS - start)) s"
grep -E '^Tests left out:|tests passed|tests failed|\*\*\*Skipped|SKIP  ' "$work/one.log" | head -n 40
mkdir "$work/one"
find "$pkgdir" -maxdepth 1 -type f -name 'calvex*' -exec cp -t "$work/one" {} +
start=$SECONDS
DEB_BUILD_OPTIONS=nocheck bash "$root/scripts/build_package.sh" "$pkgdir" >"$work/two.log" 2>&1 ||
    { tail -n 60 "$work/two.log"; fail "dpkg-buildpackage (second) failed"; }
echo "second build, without the tests: $((SECONDS - start)) s"
ls "$work/one" | sed 's/^/  /'
deb=$(ls "$work"/one/calvex_*_*.deb)
changes=$(ls "$work"/one/calvex_*.changes)
ls "$work"/one/calvex_*.dsc "$work"/one/calvex_*.orig.tar.gz "$work"/one/calvex_*.debian.tar.* >/dev/null ||
    fail "the source package is incomplete"
cmp "$deb" "$pkgdir/$(basename "$deb")" || fail "two builds give different .deb files"
echo "reproducible: both builds give the same $(basename "$deb")"

# lintian on the source and the binary package: nothing left, at any level,
# but what the overrides explain.
lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic "$changes" \
    >"$work/lintian" 2>&1
status=$?
cat "$work/lintian"
[[ $status -eq 0 ]] || fail "lintian reports tags that are neither mended nor explained"
echo "lintian: no tag on the source or the binary package beyond the explained overrides"

dpkg-deb -I "$deb" >"$work/info" || fail "dpkg-deb cannot read the package"
depends=$(sed -n 's/^ Depends: //p' "$work/info")
echo "depends: $depends"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib"
done
recommends=$(sed -n 's/^ Recommends: //p' "$work/info")
grep -q '\bqt6-wayland\b' <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for f in usr/bin/calvex usr/share/applications/dev.calvex.Calvex.desktop \
    usr/share/icons/hicolor/scalable/apps/calvex.svg usr/share/metainfo/dev.calvex.Calvex.metainfo.xml \
    usr/share/kio/servicemenus/calvex.desktop usr/share/calvex/rename-with-calvex \
    usr/share/doc/calvex/copyright usr/share/doc/calvex/changelog.gz \
    usr/share/doc/calvex/changelog.Debian.gz usr/share/doc/calvex/README.Debian \
    usr/share/man/man1/calvex.1.gz; do
    grep -qx "\./$f" "$work/files" || fail "package lacks /$f"
done

dpkg-deb -x "$deb" "$work/root"
pkg=$work/root
file "$pkg/usr/bin/calvex" | grep -q ', stripped' || fail "calvex is not stripped: $(file "$pkg/usr/bin/calvex")"
entry=$pkg/usr/share/applications/dev.calvex.Calvex.desktop
desktop-file-validate "$entry" || fail "desktop entry invalid"
grep -qx 'Exec=/usr/bin/calvex -- %F' "$entry" || fail "launcher: $(grep '^Exec=' "$entry")"
# The name and summary in every language shipped, in the menu entry and in
# Dolphin's "Rename with Calvex".
for ts in "$root"/translations/calvex_*.ts; do
    lang=$(basename "$ts" .ts); lang=${lang#calvex_}
    for key in Name GenericName Comment; do
        grep -q "^$key\[$lang\]=" "$entry" || fail "the desktop entry has no $key in $lang"
    done
    grep -q "^Name\[$lang\]=" "$pkg/usr/share/kio/servicemenus/calvex.desktop" ||
        fail "Dolphin's menu entry has no name in $lang"
done
grep -qx 'Exec=/usr/bin/calvex -- %F' "$pkg/usr/share/kio/servicemenus/calvex.desktop" ||
    fail "Dolphin menu does not run /usr/bin/calvex"
test ! -x "$pkg/usr/share/kio/servicemenus/calvex.desktop" || fail "service menu is executable"
grep -q "^exec /usr/bin/calvex -- \"\$@\"$" "$pkg/usr/share/calvex/rename-with-calvex" ||
    fail "Nautilus script does not run /usr/bin/calvex"
grep -q '^License: GPL-3.0-or-later' "$pkg/usr/share/doc/calvex/copyright" ||
    fail "copyright names no GPL-3.0-or-later"
zcat "$pkg/usr/share/man/man1/calvex.1.gz" | grep -q '^\.SH NAME' || fail "man page unreadable"
! grep -q 'https\?://calvex' "$pkg/usr/share/metainfo/dev.calvex.Calvex.metainfo.xml" ||
    fail "metainfo points to a site that does not exist"

bin=$pkg/usr/bin/calvex
readelf -h "$bin" | grep -q 'Type: *DYN' || fail "calvex is not position-independent"
readelf -lW "$bin" | grep -q 'GNU_RELRO' || fail "calvex has no RELRO segment"
readelf -dW "$bin" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "calvex is not bound at start (-z now)"
readelf --dyn-syms -W "$bin" | grep -q '__stack_chk_fail' || fail "calvex has no stack protector"
# The checked buffer functions show in the binary only where a call of the
# program's own code can be checked: the flag is looked for in the builds.
# A Debug build (the sanitizer build of CI) has no optimisation, which the
# checks need, and goes without them.
grep -q -- '-D_FORTIFY_SOURCE=2' "$work/one.log" || fail "the package is built without -D_FORTIFY_SOURCE=2"
if grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt"; then
    echo "fortify: not looked for in a Debug build"
else
    grep -rqs -- '-D_FORTIFY_SOURCE=2' "$build/build.ninja" "$build/CMakeFiles/Makefile2" \
        "$build/app/CMakeFiles" || fail "the program is built without -D_FORTIFY_SOURCE=2"
fi
LC_ALL=C.UTF-8 "$bin" --help | grep -q '^Usage: calvex' || fail "the package's calvex --help shows no usage"
echo "package: $(basename "$deb"), its contents as a desktop and a distribution want them"
