#!/usr/bin/env bash
# The real calvex's command line, one row a case: what it prints, where, and
# its exit status. No display is reachable here, so an argument list that
# opens the window ends with the display line and exit status 1: that is how
# a row tells "taken as files" from an option or a refusal.
#   command_line.sh <calvex> <version>
set -u
binary=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Files named like options, in the folder calvex starts in.
mkdir "$work/cwd"
touch "$work/cwd/a.txt" "$work/cwd/-style" "$work/cwd/-h" "$work/cwd/--reverse"

usage='^Usage: calvex '
opens='^calvex: cannot open a graphical display: '
unknown() { echo "^calvex: unknown option \"$1\" .*calvex -- $1)\$"; }

status=0
# A name; the exit status; the stream that must hold the single line or
# first line matched (out or err); its pattern; then the arguments.
row() {
    local name=$1 code=$2 stream=$3 pattern=$4; shift 4
    (cd "$work/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE \
        LC_ALL=C.UTF-8 HOME="$work" XDG_DATA_HOME="$work/data" \
        "$binary" "$@" >"$work/out" 2>"$work/err" </dev/null)
    local got=$? other=out
    [[ $stream == out ]] && other=err
    if [[ $got -eq $code ]] && head -n 1 "$work/$stream" | grep -q -- "$pattern" &&
        { [[ $stream == out ]] || [[ $(wc -l <"$work/err") -eq 1 ]]; } && [[ ! -s "$work/$other" ]]; then
        echo "ok: $name: exit $got: $(head -n 1 "$work/$stream")"
    else
        echo "FAIL: $name (calvex $*): exit $got, wanted $code and /$pattern/ on std$stream"
        echo "  stdout:"; sed 's/^/    /' "$work/out"
        echo "  stderr:"; sed 's/^/    /' "$work/err"
        status=1
    fi
}

row "--help"                      0 out "$usage"                     --help
row "--version"                   0 out "^calvex $version\$"         --version
row "--help before --version"     0 out "$usage"                     --help --version
row "--version before --help"     0 out "^calvex $version\$"         --version --help
row "--help after a file"         0 out "$usage"                     a.txt --help
row "-h although a file is so named" 0 out "$usage"                  -h
row "-v is no option"             2 err "$(unknown -v)"              -v
row "an unknown long option"      2 err "$(unknown --bogus)"         --bogus
row "a lone dash"                 2 err "$(unknown -)"               -
row "unknown after a file"        2 err "$(unknown -x)"              a.txt -x
row "the first unknown is named"  2 err "$(unknown -x)"              -x -y
row "unknown before --help"       2 err "$(unknown --bogus)"         --bogus --help
row "no arguments"                1 err "$opens"
row "a file"                      1 err "$opens"                     a.txt
row "a file named -style"         1 err "$opens"                     -style
row "a file named --reverse"      1 err "$opens"                     --reverse a.txt
row "Qt's options are files"      1 err "$opens"                     -style --reverse
row "Qt's style option"           1 err "$opens"                     -style=fusion a.txt
row "an empty style"              2 err "$(unknown -style=)"         -style=
row "--help after --"             1 err "$opens"                     -- --help
row "--version after --"          1 err "$opens"                     a.txt -- --version
row "-x after --"                 1 err "$opens"                     -- -x
row "-- after --"                 1 err "$opens"                     -- -- -h

# The help names every option the command line takes.
for option in --help --version -style; do
    if ! (cd "$work/cwd" && LC_ALL=C.UTF-8 "$binary" --help) | grep -q -- "^ .*$option "; then
        echo "FAIL: --help does not name $option"; status=1
    fi
done

# The help and the refusal in the user's language.
if locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    (cd "$work/cwd" && LC_ALL=de_DE.UTF-8 LANGUAGE= "$binary" --bogus >"$work/out" 2>"$work/err")
    if [[ $? -eq 2 ]] && grep -q '^calvex: unbekannte Option „--bogus“' "$work/err" &&
        LC_ALL=de_DE.UTF-8 LANGUAGE= "$binary" --help | grep -q '^Aufruf: calvex'; then
        echo "ok: German: $(cat "$work/err")"
    else
        echo "FAIL: German:"; cat "$work/err"; status=1
    fi
else
    echo "German: skipped, the de_DE.UTF-8 locale is not installed"
fi
exit $status
