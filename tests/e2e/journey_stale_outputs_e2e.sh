# An engine that ends with status 0 without writing anything: zel beside a
# stand-in zelcalc that only exits. The working folder holds the outputs of
# an earlier 45-minute run made by the complete suite. F4, F5 and F6 on a
# 30-minute situation each say that the engine left no output; no results
# page, report or chart shows the earlier run's numbers.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# The earlier run, with the complete suite: 45 minutes.
e2e_start zel
e2e_wait_text 'evaluation of hot'
e2e_keys space Escape
e2e_wait_text 'F10 Quit'
e2e_type "45"
e2e_keys F4
e2e_wait_text 'HEAT-STRAIN SIMULATION RESULTS' 60
e2e_keys space
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
for f in ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57; do
    [ -s "$f" ] || e2e_fail "the earlier run left no $f"
done

# The programs' folder with a stand-in engine that writes nothing.
standin="$E2E_WORK/.standin"
mkdir -p "$standin/bin" "$standin/share/zel"
cp "$ZEL_BIN/zel" "$ZEL_BIN/grafzel" "$standin/bin/"
printf '#!/bin/sh\nexit 0\n' >"$standin/bin/zelcalc"
chmod +x "$standin/bin/zelcalc"
cp "$ZEL_BIN"/../data/{SETUP.DAT,nom.*,AIDE*} "$standin/share/zel/"

e2e_start "$standin/bin/zel"
e2e_wait_text 'evaluation of hot'
e2e_keys space Escape
e2e_wait_text 'F10 Quit'
e2e_type "30"
e2e_keys F4
e2e_wait_text 'Engine output: File not found: ZEL-N.ASC' 30
cp .screen.png stale-outputs.png
grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown"
e2e_keys space
sleep 1
e2e_read_screen
grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown after a key"
# The earlier outputs went before the run: none is left to be taken for it.
for f in ZEL-N.ASC ZEL-N.G57; do
    [ ! -e "$f" ] || e2e_fail "$f of the earlier run is still there"
done

clear_message() {
    e2e_keys F1 Escape
    e2e_wait_text 'F1 Help \(Esc ends it\)'
}

# F6 "Y": the same message, and no report.
clear_message
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type Y
e2e_keys Return
e2e_wait_text 'Engine output: File not found: ZEL-N.ASC' 30
[ ! -e OUTPUT.PRN ] || e2e_fail "a report was written: $(head -c 300 OUTPUT.PRN)"

# F5: the same message; no hand-off file, no grapher.
clear_message
e2e_keys F5
e2e_wait_text 'Engine output: File not found: ZEL-N.ASC' 30
grep -q 'Plot which worker' .screen.txt && e2e_fail "F5 asked which run to plot"
[ ! -e QQ.TMP ] || e2e_fail "F5 wrote QQ.TMP"
xdotool search --onlyvisible --name '^grafzel$' >/dev/null && e2e_fail "the grapher was started"

e2e_keep stale-outputs.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
