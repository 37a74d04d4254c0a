#!/usr/bin/env bash
# Builds Calvex and its tests (installing what is missing), runs every test,
# and ends with the fault suite's table of what was tried.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" --tests
cd "$root/build"
table=tests/fault-table.txt
# A table from an earlier run would be taken for this one's.
rm -f "$table"
status=0
start=$SECONDS
# Side by side, one test per processor: the tests that share a display or
# the mounts hold a lock of CTest's.
ctest --output-on-failure --timeout 900 -j "$(nproc)" "$@" || status=$?
echo "== tests: $((SECONDS - start)) s" >&2
echo "== The fault suite's closing table"
if [[ -f "$table" ]]; then
    cat "$table"
else
    echo "(none: the fault suite did not run)"
fi
exit $status
