#!/usr/bin/env bash
# Every text of the sources is in each shipped translation, translated: lupdate
# is run on a copy of each .ts, and a text it had to add (or one left
# unfinished or empty) fails the test, naming the text.
#   translations_check.sh <lupdate> <source folder>
set -euo pipefail
lupdate=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
shopt -s nullglob
files=("$src"/translations/calvex_*.ts)
((${#files[@]} >= 2)) || { echo "FAIL: fewer than two translations in $src/translations"; exit 1; }
for ts in "${files[@]}"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none -I "$src" "$src/app" "$src/preview" "$src/journal" \
        "$src/platform" "$src/controls" -ts "$copy" >/dev/null
    if grep -n 'type="unfinished"' "$copy" >/dev/null || grep -n '<translation></translation>' "$copy" >/dev/null; then
        echo "FAIL: $(basename "$ts") lacks translations of:"
        grep -B2 'type="unfinished"\|<translation></translation>' "$copy" | grep '<source>' || true
        status=1
    else
        echo "ok: $(basename "$ts") translates every text"
    fi
done
exit $status
