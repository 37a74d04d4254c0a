#!/usr/bin/env bash
# Installs the Debian packages that are missing (none on a second run) and
# builds into build/ incrementally.
#   setup.sh          what the program needs: its packages, and the calvex target
#   setup.sh --tests  also the packages of the tests, and every target
#   setup.sh --package  also the packages that making the Debian package needs,
#                       and no build (dpkg-buildpackage builds on its own)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Each stage says how long it took, on standard error.
stage_start=$SECONDS
stage_done() {
    echo "== $1: $((SECONDS - stage_start)) s" >&2
    stage_start=$SECONDS
}

lists=("$root/scripts/packages-run.txt")
targets=(--target calvex)
if [[ "${1:-}" == --tests ]]; then
    lists+=("$root/scripts/packages.txt")
    targets=()
elif [[ "${1:-}" == --package ]]; then
    lists+=("$root/scripts/packages-package.txt")
    targets=()
fi

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done < <(cat "${lists[@]}")

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
stage_done packages

# The locales the tests run the window under (a row whose locale is missing
# is skipped).
if [[ "${1:-}" == --tests ]]; then
    wanted=()
    for loc in de_DE fr_FR tr_TR az_AZ; do
        locale -a 2>/dev/null | grep -qix "$loc.utf-\?8" || wanted+=("$loc.UTF-8")
    done
    if ((${#wanted[@]})); then
        echo "Generating the locales: ${wanted[*]}"
        sudo=()
        [[ $(id -u) -eq 0 ]] || sudo=(sudo)
        for loc in "${wanted[@]}"; do
            "${sudo[@]}" sed -i "s/^# *\($loc UTF-8\)/\1/" /etc/locale.gen
            grep -q "^$loc UTF-8" /etc/locale.gen || echo "$loc UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        done
        "${sudo[@]}" locale-gen
    fi
    stage_done locales
fi

[[ "${1:-}" == --package ]] && exit 0
build="$root/build"
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    stage_done configure
fi
cmake --build "$build" "${targets[@]}"
stage_done build
