# An engine that hangs, and does not even hear SIGTERM: zel shows what runs,
# Esc cancels it (the stand-in ends, by SIGKILL after its grace second) with
# "Run cancelled" and no results; F5 likewise starts no grapher; closing the
# window during a run cancels it and then acts as F10.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
suite="$E2E_WORK/.suite"
e2e_programs_folder "$suite" zel grafzel
e2e_hanging_engine "$suite"

# engine_gone: the last stand-in started has ended.
engine_gone() { ! kill -0 "$(tail -n 1 engine.pids)" 2>/dev/null; }

e2e_start_entry "$suite/bin/zel"

# F4: what runs is on the screen until Esc.
e2e_keys F4
e2e_wait_text 'Simulating 480 minutes \.\.\. non-acclimatised worker' 20
grep -q 'Esc cancels the run' .screen.txt || e2e_fail "no way out shown: $(cat .screen.txt)"
cp .screen.png cancel-run-simulating.png
e2e_keys Escape
e2e_wait_text 'Run cancelled' 10
grep -q 'F10 Quit' .screen.txt || e2e_fail "not back on the data-entry screen"
grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown"
e2e_until 5 engine_gone || e2e_fail "the engine still runs"
cp .screen.png cancel-run-cancelled.png
e2e_keep cancel-run-simulating.png cancel-run-cancelled.png

# F5: cancelled the same way, and no question which run to plot.
e2e_clear_message
e2e_keys F5
e2e_wait_text 'Simulating 480 minutes' 20
e2e_keys Escape
e2e_wait_text 'Run cancelled' 10
grep -q 'Plot which worker' .screen.txt && e2e_fail "F5 asked which run to plot"
[ ! -e QQ.TMP ] || e2e_fail "F5 wrote QQ.TMP for a cancelled run"
e2e_until 5 engine_gone || e2e_fail "the engine still runs"

# The close button during a run: the run ends, and then zel as with F10.
e2e_clear_message
e2e_keys F4
e2e_wait_text 'Simulating 480 minutes' 20
e2e_close_window
e2e_wait_exit 0 10
engine_gone || e2e_fail "the engine outlived zel"
[ "$(wc -l <engine.pids)" -eq 3 ] || e2e_fail "$(wc -l <engine.pids) engine runs, expected 3"
