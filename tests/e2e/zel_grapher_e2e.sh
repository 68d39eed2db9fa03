# F4 then F5 in zel: a results page; both engine runs, the question, the
# grapher on the chosen run.
# Answer N: the rectal temperature, PgDn through the sweat rate to the water
# loss, F8 with a range of the user's, F10 F10 for a hardcopy (a PDF showing
# that range reaches the print spooler), a key at the prompt, F12 back to
# zel. Answer Y: the acclimatised series, another picture. An answer that
# is neither starts nothing. F10 ends zel.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
# A stand-in print spooler that notes its jobs.
mkdir spool
printf '#!/bin/sh\necho "$@" >> "%s/jobs"\n' "$PWD/spool" >spool/lp
chmod +x spool/lp
export PATH="$PWD/spool:$PATH"

differ() {
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "${n%%.*}" -gt 0 ] 2>/dev/null
}

e2e_start_entry
# 120 min of heavy work (400 W) at 40 °C air, 50 °C globe: the sweat rate
# reaches its maximum, which acclimatisation raises.
e2e_type "120"; e2e_keys Right
e2e_type "40"; e2e_keys F2 Right
e2e_type "50"; e2e_keys Right Right Right
e2e_type "400"; e2e_keys Home

# F4 first: the rectal-temperature limit is reached, at the minute the
# engine's results file gives.
e2e_keys F4
e2e_wait_text 'equence 1 of 1' 60
cp .screen.png results-page.png
dlimtre=$(awk -F, '/^Dlimtre/ { print int($2 + 0.5) }' ZEL-N.ASC)
grep -qE "Rectal temperature 38 °C +Unaccl.: reached at minute $dlimtre " .screen.txt ||
    e2e_fail "the page does not show Dlimtre $dlimtre: $(grep 'Unaccl.:' .screen.txt | head -n 1)"
e2e_keys space
e2e_wait_text 'F10 Quit'

# F5, answer N.
e2e_keys F5
e2e_wait_text 'Plot which worker' 60
cp .screen.png grapher-question.png
e2e_type "n"
e2e_keys Return
e2e_wait_file QQ.TMP
# The two items, then the situation's title and (none yet) file for the hardcopy.
[ "$(cat QQ.TMP)" = $'ZEL-N.G57, 120 \r\nNew situation\r\n\r' ] || e2e_fail "QQ.TMP holds $(cat -A QQ.TMP)"
cmp -s <(awk -F, 'NR > 1 { print $55 }' ZEL-N.G57) <(awk -F, 'NR > 1 { print $55 }' ZEL-Y.G57) &&
    e2e_fail "the two runs have the same rectal temperature: the situation does not tell them apart"
e2e_grapher_window
e2e_wait_chart tre-N.png
e2e_keys Next
e2e_wait_chart sweat-N.png
e2e_keys Next
e2e_wait_chart loss-N.png
differ tre-N.png sweat-N.png || e2e_fail "PgDn did not change the chart"
differ sweat-N.png loss-N.png || e2e_fail "the second PgDn did not change the chart"

# F8, answer 2: the value axis 0 .. 2500 in 5 divisions, the time axis kept.
E2E_CANVAS=640x400
e2e_keys F8
e2e_wait_text 'INITIAL VALUES \(=1\), or at CHOICE \(=2\) \?'
e2e_type "2"
e2e_keys Return
e2e_wait_text '^Upper Limit of the graph  \(RET= [0-9]+ \) :\?$'
e2e_type "2500"
e2e_keys Return
e2e_wait_text '^Lower Limit of the graph   \(RET= [-.0-9]+ \) :\?$'
e2e_type "0"
e2e_keys Return
e2e_type "5"
e2e_keys Return
e2e_wait_text '^Upper Limit on the X axis \(RET =  120  \) :\?$'
e2e_keys Return Return Return
unset E2E_CANVAS
e2e_wait_chart range-N.png
differ loss-N.png range-N.png || e2e_fail "the chosen range did not change the chart"

# F10 for the grapher, F10 at the kit's prompt: the hardcopy, with the range.
# The kit drops keys typed before its prompt: the second F10 waits for the
# chart without its key help, with the prompt.
e2e_grapher_hardcopy GRAF0001.PDF prompt-N.png
e2e_wait_file spool/jobs 'GRAF0001.PDF' 20
[ "$(head -c 5 GRAF0001.PDF)" = "%PDF-" ] || e2e_fail "GRAF0001.PDF is no PDF"
printed=$(gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile=- GRAF0001.PDF)
grep -qE '\b2500\b' <<<"$printed" || e2e_fail "the hardcopy does not show the chosen upper limit: $printed"
grep -q 'Time (min)' <<<"$printed" || e2e_fail "the hardcopy has no time axis: $printed"
grep -qE '\b120\b' <<<"$printed" || e2e_fail "the hardcopy's time axis does not reach 120: $printed"
grep -qE "New situation +- +non-acclimatised worker +- +$(date +%Y-%m-%d) +- +ZEL, grafzel" <<<"$printed" ||
    e2e_fail "the hardcopy's footer does not identify it: $printed"
e2e_keys space
e2e_wait_chart after-print-N.png
e2e_back_to_zel
cp .screen.png zel-after-grapher.png

# F5, answer Y: the acclimatised worker's rectal temperature.
e2e_keys F5
e2e_wait_text 'Plot which worker' 60
e2e_type "Y"
e2e_keys Return
e2e_wait_file QQ.TMP '^ZEL-Y.G57, 120 '
e2e_grapher_window
e2e_wait_chart tre-Y.png
differ tre-N.png tre-Y.png || e2e_fail "the acclimatised run shows the same chart"
e2e_back_to_zel

# Any other answer writes and starts nothing.
before=$(stat -c %Y.%s QQ.TMP)
sleep 1
e2e_keys F5
e2e_wait_text 'Plot which worker' 60
e2e_type "YES"
e2e_keys Return
e2e_wait_text 'F10 Quit' 20
[ "$(stat -c %Y.%s QQ.TMP)" = "$before" ] || e2e_fail "the answer YES rewrote QQ.TMP"
xdotool search --onlyvisible --name '^grafzel$' >/dev/null && e2e_fail "the answer YES started the grapher"

e2e_keep results-page.png tre-N.png range-N.png tre-Y.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
