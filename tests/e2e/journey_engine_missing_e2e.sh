# The engine missing from the programs' folder: zel and grafzel with their
# texts but no zelcalc. The working folder holds the results of an earlier
# run, made by the complete suite. F4, F5 and F6 "Y" each give a message;
# no results page, report or chart shows the earlier results, and the
# earlier output files stay as they were.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# The earlier run, with the complete suite: 30 minutes, its first page.
e2e_start zel
e2e_wait_text 'evaluation of hot'
e2e_keys space Escape
e2e_wait_text 'F10 Quit'
e2e_type "30"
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
earlier=$(md5sum ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57)

# The programs' folder without the engine, with the texts beside it.
lonely="$E2E_WORK/.lonely"
mkdir -p "$lonely/bin" "$lonely/share/zel"
cp "$ZEL_BIN/zel" "$ZEL_BIN/grafzel" "$lonely/bin/"
cp "$ZEL_BIN"/../data/{SETUP.DAT,nom.*,AIDE*} "$lonely/share/zel/"

e2e_start "$lonely/bin/zel"
e2e_wait_text 'evaluation of hot'
e2e_keys space Escape
e2e_wait_text 'F10 Quit'
# Another situation: 45 minutes.
e2e_type "45"
e2e_keys F4
e2e_wait_text 'Engine not found: zelcalc beside zel' 30
cp .screen.png engine-missing.png
grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown"
grep -q 'F10 Quit' .screen.txt || e2e_fail "the message is not on the data-entry screen"
sed -n 9p .screen.txt | grep -q '  45    ' || e2e_fail "the situation on the screen changed"
# No page follows on a key: the data-entry screen stays.
e2e_keys space
sleep 1
e2e_read_screen
grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown after a key"

# clear_message: help mode on and off brings the normal status lines back.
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
e2e_wait_text 'Engine not found: zelcalc beside zel' 30
[ ! -e OUTPUT.PRN ] || e2e_fail "a report was written without an engine: $(head -c 300 OUTPUT.PRN)"

# F5: the same message; the grapher is not started, no hand-off file.
clear_message
e2e_keys F5
e2e_wait_text 'Engine not found: zelcalc beside zel' 30
grep -q 'Plot which worker' .screen.txt && e2e_fail "F5 asked which run to plot"
[ ! -e QQ.TMP ] || e2e_fail "F5 wrote QQ.TMP without an engine"
xdotool search --onlyvisible --name '^grafzel$' >/dev/null && e2e_fail "the grapher was started"

[ "$(md5sum ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57)" = "$earlier" ] || e2e_fail "the earlier output files changed"
e2e_keep engine-missing.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
