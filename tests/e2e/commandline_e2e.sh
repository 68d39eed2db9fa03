# The command line of the three programs, without a display: --help prints
# the usage on standard output and --version the project's version, both
# with status 0; any other argument is named on standard error, under it the
# line that points to --help, with status 2. None of these opens a window or
# touches the folder's files. "--" ends the options: zelcalc -- does its work.
set -euo pipefail
fail() {
    echo "commandline: $*" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-commandline.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY

version=$(sed -nE 's/^project\(zel VERSION ([0-9.]+).*/\1/p' "$ZEL_SOURCE/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
# A work sequence, so that a zelcalc that ran would leave its outputs.
printf ' 1 ,N\r\n 1 , 30 , 2 , 30 , .2 , 300 , 0 , 2 , .5 , 0 , 0 \r\n' >ZEL.ASC

# run PROGRAM ARGUMENT...: its status, standard output and error in
# status, out and err.
run() {
    local program=$1
    shift
    status=0
    "$ZEL_BIN/$program" "$@" >out 2>err || status=$?
}

for program in zel zelcalc grafzel; do
    run "$program" --help
    [ "$status" -eq 0 ] || fail "$program --help: status $status: $(cat err)"
    [ ! -s err ] || fail "$program --help wrote on standard error: $(cat err)"
    head -n 1 out | grep -qx "Usage: $program" || fail "$program --help begins: $(head -n 1 out)"
    grep -q -- '--version' out || fail "$program --help does not name --version"
    grep -q '^Exit status' out || fail "$program --help names no exit status"

    run "$program" --version
    [ "$status" -eq 0 ] || fail "$program --version: status $status: $(cat err)"
    [ "$(cat out)" = "$program $version" ] || fail "$program --version prints: $(cat out)"

    # ARGUMENTS as typed, then the one refused.
    for wrong in "--bogus|--bogus" "-x|-x" "--help extra|extra" "--version --help|--help" "-- --help|--help" \
        "-- -- x|--"; do
        # shellcheck disable=SC2086
        run "$program" ${wrong%|*}
        [ "$status" -eq 2 ] || fail "$program ${wrong%|*}: status $status"
        [ ! -s out ] || fail "$program ${wrong%|*} wrote on standard output: $(cat out)"
        expected=$(printf "%s: unknown argument: %s\nTry '%s --help' for more information." "$program" "${wrong#*|}" "$program")
        [ "$(cat err)" = "$expected" ] || fail "$program ${wrong%|*} says: $(cat err)"
    done
done

# The programs with their texts say where they look for them, and zel where
# the examples are; each folder it names exists.
for program in zel grafzel; do
    "$ZEL_BIN/$program" --help | sed -n '/then from$/,/^$/p' | sed -n 's/^  //p' >folders
    [ -s folders ] || fail "$program --help names no folder of its texts"
    while read -r folder; do
        [ -s "$folder/SETUP.DAT" ] || fail "$program --help names $folder, which holds no SETUP.DAT"
    done <folders
done
examples=$("$ZEL_BIN/zel" --help | sed -n 's/^Example situations: //p')
ls "$examples"/*.SUR >/dev/null 2>&1 || fail "zel --help names $examples for the examples, which holds none"

ls ZEL-* >/dev/null 2>&1 && fail "a command line ran the engine: $(ls)"
[ "$(ls)" = "$(printf 'ZEL.ASC\nerr\nfolders\nout')" ] || fail "files left: $(ls)"

run zelcalc --
[ "$status" -eq 0 ] || fail "zelcalc --: status $status: $(cat err)"
[ -s ZEL-N.ASC ] && [ -s ZEL-N.G57 ] || fail "zelcalc -- did not run the engine: $(ls)"
