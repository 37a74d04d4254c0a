#!/usr/bin/env bash
# Builds the Debian package, with its build-time tests, in a new Debian 12 root
# that holds nothing but the essential build tools and the package's
# Build-Depends: what a build daemon does. A package that builds here lacks
# no Build-Depends. Needs root, debootstrap and the network (deb.debian.org);
# takes 10 to 20 minutes on two cores.
#   build_in_clean_root.sh [FOLDER]   the root is made in FOLDER (default: a
#                                     new folder in /var/tmp), and kept
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $(id -u) -eq 0 ]] || { echo "build_in_clean_root.sh: run it as root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "build_in_clean_root.sh: install debootstrap" >&2; exit 1; }
target=${1:-$(mktemp -d /var/tmp/calvex-root.XXXXXX)}
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}

stage_start=$SECONDS
stage_done() {
    echo "== $1: $((SECONDS - stage_start)) s" >&2
    stage_start=$SECONDS
}

[[ -x "$target/usr/bin/apt-get" ]] ||
    debootstrap --variant=minbase bookworm "$target" http://deb.debian.org/debian >/dev/null
mounts=()
unmount() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || true; done
}
trap unmount EXIT
for m in proc sys dev dev/pts; do
    mkdir -p "$target/$m"
    mount --bind "/$m" "$target/$m"
    mounts+=("$target/$m")
done
cp /etc/resolv.conf "$target/etc/resolv.conf"
stage_done root

in_root() {
    chroot "$target" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
rm -rf "$target/src"
mkdir -p "$target/src"
tree=$(git -C "$root" stash create)
tree=${tree:-HEAD}
git -C "$root" archive --format=tar --prefix="calvex-$upstream/" "$tree" -- . ':(exclude)debian' |
    gzip -9n >"$target/src/calvex_$upstream.orig.tar.gz"
git -C "$root" archive --format=tar --prefix="calvex-$upstream/" "$tree" | tar -x -C "$target/src"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends build-essential dpkg-dev >/dev/null
in_root sh -c "cd /src/calvex-$upstream && apt-get build-dep -y -qq --no-install-recommends ./" >/dev/null
in_root sh -c "cd /src/calvex-$upstream && dpkg-checkbuilddeps"
echo "dpkg-checkbuilddeps: clean, with $(in_root dpkg-query -W | wc -l) packages in the root"
stage_done packages

in_root sh -c "cd /src/calvex-$upstream && dpkg-buildpackage -us -uc -j$(nproc)" \
    >"$target/src/build.log" 2>&1 || {
    tail -n 60 "$target/src/build.log"
    echo "dpkg-buildpackage failed in $target (the whole log: $target/src/build.log)" >&2
    exit 1
}
stage_done build
grep -E 'tests passed|tests failed' "$target/src/build.log" || true
ls "$target/src"/calvex_*
