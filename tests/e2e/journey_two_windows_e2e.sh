# Two zel in one folder: the second says "Another ZEL is working in this
# folder" in its window and ends with status 1 after a key; the first works
# on. The lock is released with its holder, also one killed outright.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# start_zel NAME: another zel in the work folder; its window becomes the one
# keys go to, and its process the one e2e_wait_exit waits for.
start_zel() {
    "$ZEL_BIN/zel" 2>"$E2E_WORK/.stderr.$1" &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=("$E2E_PROGRAM_PID")
    local i
    for ((i = 0; i < 100; i++)); do
        E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | tail -n 1) && [ -n "$E2E_WINDOW" ] && break
        sleep 0.1
    done
    [ -n "$E2E_WINDOW" ] || e2e_fail "no window for $1"
    sleep 0.3  # the window stands
    xdotool windowfocus --sync "$E2E_WINDOW"
}

start_zel first
first_pid=$E2E_PROGRAM_PID first_window=$E2E_WINDOW
e2e_leave_introduction

start_zel second
E2E_CANVAS=640x400 e2e_wait_text 'Another ZEL is working in this folder'
grep -q 'Press a key to end' .screen.txt || e2e_fail "no key asked for: $(cat .screen.txt)"
cp .screen.png two-windows-second.png
e2e_keep two-windows-second.png
e2e_keys space
e2e_wait_exit 1
[ "$(cat .stderr.second)" = "Another ZEL is working in this folder" ] || e2e_fail "second said: $(cat .stderr.second)"

# The first works on: both runs and their page.
E2E_PROGRAM_PID=$first_pid E2E_WINDOW=$first_window
xdotool windowfocus --sync "$E2E_WINDOW"
e2e_type "30"
e2e_keys F4
e2e_wait_text 'HEAT-STRAIN SIMULATION RESULTS' 30
e2e_keys space
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0

# Once the first has ended, the next one starts; one killed outright frees
# the folder as well.
start_zel third
e2e_wait_text 'evaluation of hot'
kill -KILL "$E2E_PROGRAM_PID"
e2e_until 5 e2e_program_ended || e2e_fail "the third did not end"
start_zel fourth
e2e_leave_introduction
e2e_keys F10
e2e_wait_exit 0
