# The engine missing from the programs' folder: zel and grafzel with their
# texts but no zelcalc. The working folder holds the results of an earlier
# run, made by the complete suite. F4, F5 and F6 "Y" each give a message;
# no results page, report or chart shows the earlier results, and the
# earlier output files stay as they were.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# The earlier run, with the complete suite: 30 minutes.
e2e_earlier_run 30
earlier=$(md5sum ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57)

# The programs' folder without the engine, with the texts beside it.
lonely="$E2E_WORK/.lonely"
e2e_programs_folder "$lonely" zel grafzel

e2e_start_entry "$lonely/bin/zel"
# Another situation: 45 minutes.
e2e_type "45"
e2e_keys F4
e2e_wait_text 'Engine not found: zelcalc beside zel' 30
cp .screen.png engine-missing.png
grep -q 'F10 Quit' .screen.txt || e2e_fail "the message is not on the data-entry screen"
sed -n 9p .screen.txt | grep -q '  45    ' || e2e_fail "the situation on the screen changed"
e2e_no_results_page

# F6 "Y" and F5: the same message; no report, no grapher.
e2e_runs_refused 'Engine not found: zelcalc beside zel'

[ "$(md5sum ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57)" = "$earlier" ] || e2e_fail "the earlier output files changed"
e2e_keep engine-missing.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
