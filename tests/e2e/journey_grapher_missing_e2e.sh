# The grapher missing from the programs' folder: zel and zelcalc with their
# texts but no grafzel. F5 runs the engine and asks which run to plot; the
# answer gives a message on the data-entry screen, as a missing engine does,
# and no hand-off file.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
lonely="$E2E_WORK/.lonely"
e2e_programs_folder "$lonely" zel zelcalc

e2e_start_entry "$lonely/bin/zel"
e2e_type "30"
e2e_keys F5
e2e_wait_text 'Plot which worker' 60
e2e_type "n"
e2e_keys Return
e2e_wait_text 'Grapher not found: grafzel beside zel' 30
cp .screen.png grapher-missing.png
grep -q 'F10 Quit' .screen.txt || e2e_fail "the message is not on the data-entry screen"
sed -n 9p .screen.txt | grep -q '  30    ' || e2e_fail "the situation on the screen changed"
[ ! -e QQ.TMP ] || e2e_fail "QQ.TMP was written for a grapher that is not there"

e2e_keep grapher-missing.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
