#!/usr/bin/env bash
# Builds Calvex (installing what it needs that is missing) and starts it.
# The tests and their packages are left to scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "$root/build/app/calvex" "$@"
