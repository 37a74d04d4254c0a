#!/usr/bin/env bash
# Makes the Debian package on a fresh Debian 12 machine: installs what building
# and packaging need (through sudo when you are not root), builds, and writes
# build/calvex_<version>_<architecture>.deb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" --package
cd "$root/build"
cpack -G DEB
ls "$root"/build/calvex_*.deb
