# zel --report --compare without a display, on the example day of a forge
# imported with its activities, before and under a cooling fan: one PDF and
# one CSV of the comparison, whose answer gives the allowable exposures of
# the single reports of each situation; the CSV names its columns and holds
# the same values. --compare-editions compares the foundry under both sets
# of editions, its answer that of its two reports; the water-loss limits of
# each side's editions and worker in its table and chart. Wrong arguments give
# status 2; a damaged file status 1 and no comparison.
set -euo pipefail
fail() {
    echo "compare: $*" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/FORGE.CSV "$ZEL_SOURCE"/examples/FORGEFAN.CSV "$ZEL_SOURCE"/examples/FORGE-ACT.CSV .
for log in FORGE FORGEFAN; do
    "$ZEL_BIN/zel" --import --activities FORGE-ACT.CSV "$log.CSV" >/dev/null 2>&1 || fail "import of $log.CSV"
done

status=0
"$ZEL_BIN/zel" --report --compare FORGE-DAY.SUR FORGEFAN-DAY.SUR >out 2>err || status=$?
[ "$status" -eq 0 ] || fail "status $status: $(cat err)"
[ ! -s err ] || fail "standard error: $(cat err)"
[ "$(tail -n 1 out)" = "Comparison written: FORGE-DAY-VS-FORGEFAN-DAY.PDF, FORGE-DAY-VS-FORGEFAN-DAY.CSV" ] ||
    fail "standard output ends: $(tail -n 1 out)"
answer=$(head -n 1 out)
[ ! -e OUTPUT.PRN ] || fail "the comparison wrote a text report"

# A line of the single report of a situation, its last two values: those of
# the unacclimatised and the acclimatised worker at the end of the last
# sequence. The report is made once, in a folder of its own.
single() {
    if [ ! -d "single-$1" ]; then
        mkdir "single-$1"
        cp SETUP.DAT "$1.SUR" "single-$1/"
        (cd "single-$1" && "$ZEL_BIN/zel" --report "$1.SUR" 2>/dev/null) || fail "report of $1.SUR"
    fi
    grep -a "$2" "single-$1/OUTPUT.PRN" | tail -n 1 | tr -d '\r' | awk '{ print $(NF - 1), $NF }'
}
read -r beforeN beforeY <<<"$(single FORGE-DAY 'Shorter of')"
read -r afterN afterY <<<"$(single FORGEFAN-DAY 'Shorter of')"
[[ "$answer" == "With FORGEFAN-DAY, the unacclimatised worker's allowable exposure rises from $beforeN to $afterN minutes;"* ]] ||
    fail "answer '$answer', the single reports $beforeN and $afterN"
[[ "$answer" == *"the acclimatised worker's allowable exposure rises from $beforeY to $afterY minutes;"* ]] ||
    fail "answer '$answer', the single reports $beforeY and $afterY"

csv=FORGE-DAY-VS-FORGEFAN-DAY.CSV
[ "$(head -n 1 "$csv")" = $'section,sequence,quantity,unit,worker,before,after,difference\r' ] || fail "CSV header: $(head -n 1 "$csv")"
grep -qx "results,,allowable exposure,min,unacclimatised,$beforeN,$afterN,$((afterN - beforeN))"$'\r' "$csv" ||
    fail "CSV: $(grep 'allowable' "$csv")"
[ "$(grep -c '^sequence,7,' "$csv")" -eq 15 ] || fail "CSV: not the 15 rows of sequence 7"
# The final rectal temperatures of the PDF, unacclimatised worker: those of
# the single reports, ">39.2" beyond the model's range.
read -r treBefore _ <<<"$(single FORGE-DAY 'Rectal temperature (')"
read -r treAfter _ <<<"$(single FORGEFAN-DAY 'Rectal temperature (')"
pdftotext -layout FORGE-DAY-VS-FORGEFAN-DAY.PDF layout.txt
finalTre=$(grep 'Final rectal temperature' layout.txt | awk 'NR == 1 { print $(NF - 2), $(NF - 1) }')
[ "$finalTre" = "$treBefore $treAfter" ] || fail "final rectal temperatures '$finalTre', the single reports '$treBefore $treAfter'"
text=$(pdftotext FORGE-DAY-VS-FORGEFAN-DAY.PDF -)
for expected in "Comparison of two situations" "FORGE-DAY.SUR" "FORGEFAN-DAY.SUR" "Page 3 of 3" "Both situations, minute by minute" \
    "Water loss 5 % reached (min)" "5 % of body mass"; do
    grep -qF "$expected" <<<"$text" || fail "the PDF does not say $expected"
done
! grep -qF "FORGE-DAY: " <<<"$text" || fail "the limits of two standard workers are named after a situation"

# The road works for the standard worker, then for a 60 kg worker who may
# not drink under the current editions: each side's worker under its title,
# each side's water-loss limit in the table and on the water-loss chart.
cp "$ZEL_SOURCE/examples/ROADWORK.SUR" .
{ cat ROADWORK.SUR
  printf 'EDITIONS,current\r\nWORKER, 60 , 1.65 , 0 \r\n'; } >LIGHT.SUR
"$ZEL_BIN/zel" --report --compare ROADWORK.SUR LIGHT.SUR >out 2>err || fail "ROADWORK against LIGHT: $(cat err)"
text=$(pdftotext ROADWORK-VS-LIGHT.PDF -)
for expected in "ISO 7933:2004; worker 75 kg, 180 cm, drinking allowed" "ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed" \
    "Water loss 5 % / 3 % reached (min)" "ROADWORK: 7.5 % of body mass (5625 g)" "ROADWORK: 5 % of body mass (3750 g)" \
    "LIGHT: 3 % of body mass (1800 g)"; do
    grep -qF "$expected" <<<"$text" || fail "ROADWORK-VS-LIGHT.PDF does not say $expected"
done
rm ROADWORK-VS-LIGHT.*

# One situation under both sets of editions: the answer gives the allowable
# exposures of its reports under each.
cp "$ZEL_SOURCE/examples/FOUNDRY.SUR" .
status=0
"$ZEL_BIN/zel" --report --compare-editions FOUNDRY.SUR >out 2>err || status=$?
[ "$status" -eq 0 ] || fail "--compare-editions: status $status: $(cat err)"
[ "$(tail -n 1 out)" = "Comparison written: FOUNDRY-EDITIONS.PDF, FOUNDRY-EDITIONS.CSV" ] ||
    fail "--compare-editions ends: $(tail -n 1 out)"
mkdir current
cp SETUP.DAT FOUNDRY.SUR current/
(cd current && "$ZEL_BIN/zel" --report --editions current FOUNDRY.SUR 2>/dev/null) || fail "report of FOUNDRY.SUR, current editions"
read -r specifiedN _ <<<"$(single FOUNDRY 'Shorter of')"
read -r currentN _ <<<"$(grep -a 'Shorter of' current/OUTPUT.PRN | tail -n 1 | tr -d '\r' | awk '{ print $(NF - 1), $NF }')"
[[ "$(head -n 1 out)" == "With ISO 7933:2023, the unacclimatised worker's allowable exposure rises from $specifiedN to $currentN minutes;"* ]] ||
    fail "editions answer '$(head -n 1 out)', the reports $specifiedN and $currentN"
text=$(pdftotext FOUNDRY-EDITIONS.PDF -)
grep -qF "ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998" <<<"$text" ||
    fail "the editions' PDF does not name the current editions"
# 2004's two limits of the standard worker, 2023's one, the 5 % both share.
for expected in "ISO 7933:2004: 7.5 % of body mass (5625 g)" "ISO 7933:2004, ISO 7933:2023: 5 % of body mass (3750 g)"; do
    grep -qF "$expected" <<<"$text" || fail "FOUNDRY-EDITIONS.PDF does not say $expected"
done

# Arguments it does not take, and a damaged file.
for wrong in "--compare FORGE-DAY.SUR" "--compare FORGE-DAY.SUR FORGEFAN-DAY.SUR FORGE-DAY.SUR" \
             "--compare --plan 1,2 FORGE-DAY.SUR FORGEFAN-DAY.SUR" "--compare-editions FORGE-DAY.SUR FORGEFAN-DAY.SUR" \
             "--compare-editions --editions current FORGE-DAY.SUR"; do
    status=0
    # shellcheck disable=SC2086
    "$ZEL_BIN/zel" --report $wrong >out 2>err || status=$?
    [ "$status" -eq 2 ] || fail "$wrong: status $status"
    grep -q -- "--compare.* takes .* situation file" err || fail "$wrong: $(head -n 1 err)"
done
rm FORGE-DAY-VS-FORGEFAN-DAY.*
printf 'Damaged\r\n 3 , 0 \r\n 1 , 20 \r\n' >BROKEN.SUR
status=0
"$ZEL_BIN/zel" --report --compare FORGE-DAY.SUR BROKEN.SUR >out 2>err || status=$?
[ "$status" -eq 1 ] && [ "$(cat err)" = "BROKEN.SUR: Input past end of file: BROKEN.SUR" ] || fail "damaged: $status, $(cat err)"
! ls ./*-VS-* >/dev/null 2>&1 || fail "a comparison was written with a damaged file"
