# zel --import without a display: the example day of a forge becomes
# FORGE-DAY.SUR, which zel --report takes as it takes a saved situation; the
# French export gives the same sequences. Bad logs are refused with the line
# and the reason, and nothing is written; an earlier situation file stays
# unless --force; wrong arguments give status 2.
set -euo pipefail
fail() {
    echo "import: $*" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-import.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/FORGE*.CSV .

# run ARGUMENT...: zel --import's status, standard output and error.
run() {
    status=0
    "$ZEL_BIN/zel" --import "$@" >out 2>err || status=$?
}

run FORGE.CSV
[ "$status" -eq 0 ] || fail "status $status: $(cat err)"
[ "$(cat out)" = "FORGE-DAY.SUR written: 20 sequences" ] || fail "standard output: $(cat out)"
[ "$(cat err)" = "FORGE.CSV: line 370: tg: not a number: ----
FORGE.CSV: No readings from 11:02 to 11:09
FORGE.CSV: Every sequence: M 300 W standing, Icl 0.6 clo; edit them to the work done" ] ||
    fail "standard error: $(cat err)"
[ "$(head -n 2 FORGE-DAY.SUR)" = $'FORGE.CSV 2026-07-14, blocks of 24 min\r\n 20 , 0 \r' ] ||
    fail "situation file begins: $(head -n 2 FORGE-DAY.SUR)"

# The imported day is a situation as any: reported with both workers.
env -u DISPLAY "$ZEL_BIN/zel" --report FORGE-DAY.SUR 2>report.err || fail "zel --report FORGE-DAY.SUR: $(cat report.err)"
[ -s FORGE-DAY.PDF ] && [ -s FORGE-DAY.CSV ] || fail "no assessment files of the imported day"
cmp -s FORGE.CSV "$ZEL_SOURCE/examples/FORGE.CSV" || fail "the report replaced the log"
grep -q 'FORGE.CSV 2026-07-14, blocks of 24 min' OUTPUT.PRN || fail "the report names another title"

# Again: the earlier file stays without --force.
cp FORGE-DAY.SUR before.SUR
run --activities FORGE-ACT.CSV FORGE.CSV
[ "$status" -eq 1 ] && [ "$(cat err)" = "FORGE-DAY.SUR exists: --force replaces it" ] || fail "without --force: $status, $(cat err)"
cmp -s FORGE-DAY.SUR before.SUR || fail "FORGE-DAY.SUR changed without --force"
run --activities FORGE-ACT.CSV --force FORGE.CSV
[ "$status" -eq 0 ] && [ "$(cat out)" = "FORGE-DAY.SUR written: 7 sequences" ] || fail "--force: $status, $(cat out)"

# The French export, in French: the same sequences, a French title.
printf '3,0,1,177\r\n0\r\nFR\r\n' >SETUP.DAT
run --block 24 FORGE-FR.CSV
[ "$status" -eq 0 ] || fail "French export: status $status: $(cat err)"
grep -q "^FORGE-FR.CSV: ligne 370 : tg : pas un nombre : ----" err || fail "French notes: $(cat err)"
[ "$(tail -n +2 FORGE-FR-DAY.SUR)" = "$(tail -n +2 before.SUR)" ] || fail "the French export gives other sequences"
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# refused NAME EXPECTED: NAME.CSV (written before) is refused, with EXPECTED
# as the last line but one of standard error, and no NAME-DAY.SUR.
refused() {
    run "$1.CSV"
    [ "$status" -eq 1 ] || fail "$1: status $status"
    [ "$(tail -n 2 err | head -n 1)" = "$2" ] || fail "$1 says: $(cat err)"
    [ "$(tail -n 1 err)" = "Nothing written" ] || fail "$1 ends: $(tail -n 1 err)"
    [ ! -e "$1-DAY.SUR" ] || fail "$1-DAY.SUR written"
}
: >EMPTY.CSV
refused EMPTY "EMPTY.CSV: No readings in the log"
sed 's/^Time,/When,/' FORGE.CSV >NOTIME.CSV
refused NOTIME "NOTIME.CSV: line 1: No time column (time, date time, heure ...)"
cut -d, -f1,2,4- FORGE.CSV >NOGLOBE.CSV
refused NOGLOBE "NOGLOBE.CSV: line 1: No tg column"
awk 'NR == 1 || NR % 5 != 2 { print; next } { sub(/,[0-9.]+\r$/, ",n/a\r"); print }' FORGE.CSV >TEXT.CSV
refused TEXT "TEXT.CSV: 96 of 473 readings rejected, more than a tenth"
grep -q '^TEXT.CSV: line 7: va: not a number: n/a' err || fail "TEXT.CSV: the rejected readings not listed: $(head -n 3 err)"
{ head -n 1 FORGE.CSV; tail -n +2 FORGE.CSV | tac; } >BACKWARDS.CSV
refused BACKWARDS "BACKWARDS.CSV: 472 of 473 readings rejected, more than a tenth"
grep -q '^BACKWARDS.CSV: line 3: 14:58 does not come after 14:59' err || fail "BACKWARDS.CSV: $(head -n 2 err)"
printf 'start,M,posture,Icl\r\n07:00,350,standing,0.8\r\n08:00,350,lying,0.8\r\n' >BADACT.CSV
run --activities BADACT.CSV --force FORGE.CSV
[ "$status" -eq 1 ] && grep -qx 'BADACT.CSV: line 3: posture refused: lying' err || fail "activity file: $status, $(cat err)"

# Arguments it does not take.
for wrong in "--block 0 FORGE.CSV" "--columns tx=A FORGE.CSV" "FORGE.CSV FORGE-FR.CSV" "--block"; do
    # shellcheck disable=SC2086
    run $wrong
    [ "$status" -eq 2 ] || fail "$wrong: status $status"
    grep -q "Try 'zel --help' for more information." err || fail "$wrong says not where the usage is: $(cat err)"
done
