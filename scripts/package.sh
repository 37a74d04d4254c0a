#!/usr/bin/env bash
# Makes the Debian source package and the .deb on a fresh Debian 12 machine:
# installs what building and packaging need (through sudo when you are not
# root), then builds with dpkg-buildpackage into build/package/:
# calvex_<version>.dsc with its tarballs, calvex_<version>_<architecture>.deb
# and the .changes. Options after the first are given to dpkg-buildpackage.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" --package
"$root/scripts/build_package.sh" "$root/build/package" "$@"
ls "$root"/build/package/calvex_*
