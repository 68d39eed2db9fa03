# An engine that ends with status 0 without writing anything: zel beside a
# stand-in zelcalc that only exits. The working folder holds the outputs of
# an earlier 45-minute run made by the complete suite. F4, F5 and F6 on a
# 30-minute situation each say that the engine left no output; no results
# page, report or chart shows the earlier run's numbers.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# The earlier run, with the complete suite: 45 minutes.
e2e_earlier_run 45

# The programs' folder with a stand-in engine that writes nothing.
standin="$E2E_WORK/.standin"
e2e_programs_folder "$standin" zel grafzel
printf '#!/bin/sh\nexit 0\n' >"$standin/bin/zelcalc"
chmod +x "$standin/bin/zelcalc"

e2e_start_entry "$standin/bin/zel"
e2e_type "30"
e2e_keys F4
e2e_wait_text 'Engine output: File not found: ZEL-N.ASC' 30
cp .screen.png stale-outputs.png
e2e_no_results_page
# The earlier outputs went before the run: none is left to be taken for it.
for f in ZEL-N.ASC ZEL-N.G57; do
    [ ! -e "$f" ] || e2e_fail "$f of the earlier run is still there"
done

# F6 "Y" and F5: the same message; no report, no grapher.
e2e_runs_refused 'Engine output: File not found: ZEL-N.ASC'

e2e_keep stale-outputs.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
