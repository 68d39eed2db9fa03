# A two-sequence situation typed in imperial units: the title (F7), the
# fields of both sequences (PgDn), F2, the indices (F3), F4 through both
# results pages (F1 on a page opens its help), then F6 "Y" twice to
# OUTPUT.PRN. The pages must show the values of the minute series the engine
# wrote; the report the values typed, the indices shown and the pages' results.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n1\r\nEN\r\n' >SETUP.DAT
e2e_start_entry
# 25 °C of the default situation shows as 77 °F.
grep -qE 'ta  \(°F\)' .screen.txt || e2e_fail "no imperial caption for ta"
grep -qE '~   77     ~' .screen.txt || e2e_fail "the default air temperature is not 77 °F"

e2e_keys F7
e2e_wait_text 'New title'
e2e_type "Imperial two-sequence journey"
e2e_keys Return
e2e_wait_text 'Imperial two-sequence journey'

# Sequence 1: 60 min, 95 °F air, 104 °F globe, 40 %, 59 fpm, 52.7 Btu/h ft²
# (300.2 W of a 1.8 m² body), standing, .5 clo. Sequence 2 (new, posture
# seated): 30 min, 86 °F, 86 °F, 60 %, 20 fpm, 35.1 Btu/h ft² (199.9 W), .6 clo.
e2e_type_sequence 60 95 104 40 59 52.7 .5
e2e_wait_text '~   112.6  ~'
e2e_keys Next
e2e_wait_text '~ Seated   ~'
e2e_type_sequence 30 86 86 60 20 35.1 .6
e2e_wait_text '~   \.369   ~'
cp .screen.png imperial-sequence-2.png

# The indices of both sequences, as the report must print them.
indices_of_sequence() {
    e2e_keys F3
    e2e_wait_text 'PMV = '
    grep -o 'PMV = .*' .screen.txt | sed 's/ *~$//'
    e2e_keys space
    e2e_wait_text 'F10 Quit'
}
indices2=$(indices_of_sequence)
e2e_keys Prior
e2e_wait_text '~   112.6  ~'
indices1=$(indices_of_sequence)
cp .screen.png imperial-sequence-1.png

# F4: one page per sequence; F1 on the first shows the results help and
# then goes on to the second page.
e2e_keys F4
e2e_wait_text 'equence 1 of 2' 60
cp .screen.png imperial-results-1.png
page1=$(cat .screen.txt)
e2e_keys F1
e2e_wait_text '^ZEL HELP - Reading the results'
e2e_keys Escape
e2e_wait_text 'equence 2 of 2'
page2=$(cat .screen.txt)
e2e_keys space
e2e_wait_text 'F10 Quit'
head -n 1 ZEL.ASC | grep -q '^ 90 ,Y' || e2e_fail "ZEL.ASC is not the acclimatised 90-minute run: $(head -n 1 ZEL.ASC)"

# The pages show the last minute of each sequence of each minute series:
# water loss rounded to a gram, rectal temperature to .1 °C.
end_values() {  # FILE MINUTE → "loss tre"
    awk -F, -v row=$(($2 + 1)) 'NR == row { printf "%d %s\n", int($57 + 0.5), int(10 * $55 + 0.5) / 10 }' "$1"
}
check_page() {  # PAGE-TEXT MINUTE
    local lossN treN lossY treY
    read -r lossN treN <<<"$(end_values ZEL-N.G57 "$2")"
    read -r lossY treY <<<"$(end_values ZEL-Y.G57 "$2")"
    grep -qE "Cumulated water loss \(g\) +$lossN +$lossY " <<<"$1" ||
        e2e_fail "water loss at minute $2 is not $lossN / $lossY: $(grep 'water loss (g)' <<<"$1")"
    grep -qE "Rectal temperature \(°C\) +$treN +$treY " <<<"$1" ||
        e2e_fail "rectal temperature at minute $2 is not $treN / $treY: $(grep 'Rectal temperature (' <<<"$1")"
}
check_page "$page1" 60
check_page "$page2" 90

# F6, answer N: nothing is written. Answer Y: the report in OUTPUT.PRN.
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type n
e2e_keys Return
e2e_wait_text 'F10 Quit'
[ ! -e OUTPUT.PRN ] || e2e_fail "answer N wrote OUTPUT.PRN"
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type y
e2e_keys Return
e2e_wait_text 'F10 Quit' 60
e2e_wait_file OUTPUT.PRN
# After the report the screen shows sequence 1.
grep -q '~   112.6  ~' .screen.txt || e2e_fail "the screen does not show sequence 1 after the report"
iconv -f CP437 -t UTF-8 OUTPUT.PRN | tr -d '\r' >report.txt

# report_line PATTERN: the report holds a line matching PATTERN.
report_line() { grep -qE -- "$1" report.txt || e2e_fail "the report has no line like '$1'"; }
report_line '^ {14}ZEL  -  evaluation of hot and moderate working environments$'
report_line '^Situation : Imperial two-sequence journey'
report_line "^Date : +$(date +%m-%d-%Y)$"
report_line '^Sequence 1 of 2 $'
report_line '^Sequence 2 of 2 $'
# Each sequence block, in order, with the values typed (Va and M as the
# report converts them: round1(Va × 196.8), round1(M / 1.8 × 0.316)).
block() { sed -n "/^Sequence $1 of 2/,/^Sequence $(($1 + 1)) of 2/p" report.txt; }
expect_block() {  # SEQUENCE CAPTION VALUE [UNIT]
    block "$1" | grep -E "^ {14}$2 +$3${4:+ +$4} *$" >/dev/null ||
        e2e_fail "sequence $1: no '$2 $3 $4' in $(block "$1" | grep "$2")"
}
expect_block 1 'Duration' 60 min
expect_block 1 'Air temperature ta' 95 '°F'
expect_block 1 'Air velocity Va' 59 fpm
expect_block 1 'Globe temperature tg' 104 '°F'
expect_block 1 'Mean radiant temperature tr' 112.6 '°F'
expect_block 1 'Water vapour pressure Pa' .326 psi
expect_block 1 'Relative humidity RH' 40 %
expect_block 1 'Metabolic rate M' 52.7 'Btu/h ft²'
expect_block 1 'Posture' Standing
expect_block 1 'Clothing insulation Icl' .5 Clo
expect_block 2 'Duration' 30 min
expect_block 2 'Air temperature ta' 86 '°F'
expect_block 2 'Air velocity Va' 19.7 fpm
expect_block 2 'Globe temperature tg' 86 '°F'
expect_block 2 'Water vapour pressure Pa' .369 psi
expect_block 2 'Relative humidity RH' 60 %
expect_block 2 'Metabolic rate M' 35.1 'Btu/h ft²'
expect_block 2 'Posture' Seated
expect_block 2 'Clothing insulation Icl' .6 Clo
# The indices printed are those F3 showed, sequence by sequence.
for s in 1 2; do
    want=indices$s
    read -r pmv ppd wbgt limit <<<"$(sed -E 's/PMV = *(-?[.0-9]+) +PPD = +([0-9]+) %.*WBGT = +([.0-9]+).*= +([.0-9]+)$/\1 \2 \3 \4/' <<<"${!want}")"
    block "$s" | grep -E "^ {15}PMV = ?$pmv +PPD = $ppd %$" >/dev/null || e2e_fail "sequence $s: PMV $pmv PPD $ppd not in the report"
    block "$s" | grep -E "^ {15}WBGT = $wbgt +WBGT limit = $limit$" >/dev/null || e2e_fail "sequence $s: WBGT $wbgt, limit $limit not in the report"
done
# The results lines are those of the pages.
for s in 1 2; do
    page=page$s
    for caption in 'Cumulated water loss \(g\)' 'Rectal temperature \(°C\)' 'Shorter of Tre 38 °C and 5 % water loss'; do
        onPage=$(grep -oE "$caption +[^ ]+ +[^ ]+" <<<"${!page}" | sed -E 's/.* +([^ ]+) +([^ ]+)$/\1 \2/')
        inReport=$(block "$s" | grep -oE "$caption +[^ ]+ +[^ ]+" | sed -E 's/.* +([^ ]+) +([^ ]+)$/\1 \2/')
        [ -n "$onPage" ] && [ "$onPage" = "$inReport" ] ||
            e2e_fail "sequence $s, $caption: page '$onPage', report '$inReport'"
    done
done
# Heading and sequence 1 on the first page, sequence 2 on the next: two form feeds.
[ "$(tr -cd '\f' <OUTPUT.PRN | wc -c)" -eq 2 ] || e2e_fail "the report has not two form feeds"

# A second report is appended: the file holds the same report twice.
first=$(wc -c <OUTPUT.PRN)
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type Y
e2e_keys Return
e2e_wait_text 'F10 Quit' 60
e2e_until 10 test "$(wc -c <OUTPUT.PRN)" -ge $((2 * first)) || e2e_fail "the second report was not appended"
cmp -s <(head -c "$first" OUTPUT.PRN) <(tail -c +"$((first + 1))" OUTPUT.PRN) || e2e_fail "the second report differs from the first"

e2e_keep imperial-sequence-1.png imperial-sequence-2.png imperial-results-1.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
