#!/usr/bin/env bash
# Makes the Debian source package and the .deb from the sources as they stand
# (committed or not; nothing untracked) in an empty folder, with
# dpkg-buildpackage: <out>/calvex_<version>.dsc, the upstream tarball
# calvex_<upstream>.orig.tar.gz, the Debian tarball, the .deb and the
# .changes. Building needs the packages of Build-Depends (debian/control).
#   build_package.sh <out folder> [dpkg-buildpackage options...]
# DEB_BUILD_OPTIONS=nocheck leaves the tests out. ccache, where installed,
# serves the compiler: Debian's flags name the folder built in
# (-ffile-prefix-map), so a build hits the cache of an earlier build in the
# same out folder only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$1; shift
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The tracked files, with changes not committed yet: the upstream tarball
# without debian/, then the whole tree to build in. gzip -n: no name or time.
tree=$(git -C "$root" stash create)
tree=${tree:-HEAD}
git -C "$root" archive --format=tar --prefix="calvex-$upstream/" "$tree" -- . ':(exclude)debian' |
    gzip -9n >"$out/calvex_$upstream.orig.tar.gz"
git -C "$root" archive --format=tar --prefix="calvex-$upstream/" "$tree" | tar -x -C "$out"

if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="$out" CCACHE_NOHASHDIR=true
    # debhelper gives the build a home of its own: the cache is named here.
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
cd "$out/calvex-$upstream"
# Two jobs at most: the machine is shared.
dpkg-buildpackage -us -uc -j2 "$@"
