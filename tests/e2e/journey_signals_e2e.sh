# Signals end the window programs within a second. zel with unsaved changes
# first writes them to RECOVER.SUR, which loads back as the same situation;
# without changes it writes nothing. grafzel ends on SIGHUP. Neither starts
# without a display, nor on a display that cannot be opened, which leaves
# the folder free for the batch command.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

# ends_within_a_second SIGNAL STATUS: the signal, then the program's end
# with the status the shell gives a program ended by that signal.
ends_within_a_second() {
    kill "-$1" "$E2E_PROGRAM_PID"
    local i
    for ((i = 0; i < 10; i++)); do
        e2e_program_ended && break
        sleep 0.1
    done
    e2e_program_ended || e2e_fail "SIG$1 did not end the program within a second"
    e2e_wait_exit "$2"
}

# SIGTERM with a title and a duration typed.
e2e_start_entry
e2e_keys F7
e2e_wait_text 'New title'
e2e_type "Foundry ladle, hot side"
e2e_keys Return
e2e_wait_text 'Foundry ladle, hot side'
e2e_type "45"
e2e_wait_text '  45  '
ends_within_a_second TERM 143
[ "$(cat .stderr.zel)" = "Unsaved changes written to RECOVER.SUR" ] || e2e_fail "zel said: $(cat .stderr.zel)"
head -n 1 RECOVER.SUR | grep -q '^Foundry ladle, hot side' || e2e_fail "RECOVER.SUR: $(cat RECOVER.SUR)"
ls -a | grep '\.tmp' >/dev/null && e2e_fail "a temporary file was left: $(ls -a)"

# Loaded back, the situation is the same, and saving it gives the same file.
e2e_start_entry
e2e_keys F8
e2e_wait_text '^ 1   : RECOVER'
e2e_type "1"
e2e_keys Return
e2e_wait_text 'File : RECOVER'
grep -q 'Foundry ladle, hot side' .screen.txt || e2e_fail "the title did not come back: $(cat .screen.txt)"
sed -n 9p .screen.txt | grep -q '  45  ' || e2e_fail "the duration did not come back: $(sed -n 9p .screen.txt)"
e2e_keys F9
e2e_wait_text 'Save the situation'
e2e_type "AGAIN"
e2e_keys Return
e2e_wait_file AGAIN.SUR
cmp -s AGAIN.SUR RECOVER.SUR || e2e_fail "saved again: $(cat AGAIN.SUR) recovered: $(cat RECOVER.SUR)"

# SIGINT with nothing changed since: nothing written, nothing said.
before=$(md5sum RECOVER.SUR)
ends_within_a_second INT 130
[ ! -s .stderr.zel ] || e2e_fail "zel said: $(cat .stderr.zel)"
[ "$(md5sum RECOVER.SUR)" = "$before" ] || e2e_fail "RECOVER.SUR was written again"

# grafzel on a series of the real engine, ended by SIGHUP.
printf ' 2 ,N\r\n 1 , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n 2 , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n' >ZEL.ASC
"$ZEL_BIN/zelcalc" >/dev/null
printf 'ZEL-N.G57, 2 \r\n' >QQ.TMP
e2e_start grafzel
sleep 0.5
ends_within_a_second HUP 129

# No display: a message and status 1 at once, no invisible window.
for program in zel grafzel; do
    status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$ZEL_BIN/$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] || e2e_fail "$program without a display: status $status"
    [ "$said" = "No display: $program needs a graphical session (DISPLAY is not set)" ] ||
        e2e_fail "$program without a display said: $said"
done

# A display that does not exist: the same at once, before the folder's lock.
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
for program in zel grafzel; do
    status=0
    started=$SECONDS
    said=$(DISPLAY=":$dead" WAYLAND_DISPLAY='' SDL_VIDEODRIVER='' timeout 10 "$ZEL_BIN/$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] && [ $((SECONDS - started)) -le 2 ] ||
        e2e_fail "$program on DISPLAY=:$dead: status $status after $((SECONDS - started)) s"
    [ "$said" = "No display: cannot open DISPLAY=:$dead" ] || e2e_fail "$program on DISPLAY=:$dead said: $said"
done
cp "$ZEL_SOURCE/examples/OFFICE.SUR" .
env -u DISPLAY "$ZEL_BIN/zel" --report OFFICE.SUR 2>batch.err || e2e_fail "batch after the dead display: $(cat batch.err)"
