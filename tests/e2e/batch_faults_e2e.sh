# The batch command against a hostile folder and a crashing machine: a named
# pipe where OUTPUT.PRN belongs is refused at once; a disk that holds the new
# PDF but not the new CSV keeps both earlier files; workers and the command
# killed with SIGKILL at random moments leave no temporary in the folder
# after the next run, no PDF without its CSV, no worker alive a second after
# the command's death, and no scratch folder the next command does not
# remove. Names come back as the user typed them: UTF-8 on the terminal,
# code page 437 in OUTPUT.PRN. E2E_KILLS kills of each kind (4 by default,
# a few seconds).
source "$E2E_HARNESS"
e2e_begin

kills=${E2E_KILLS:-4}
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/{OFFICE,FOUNDRY,ROADWORK}.SUR .
mkdir scratch
export TMPDIR=$PWD/scratch

# batch ARGUMENTS...: the command without a display; sets status and keeps
# its standard error in batch.err.
batch() {
    status=0
    env -u DISPLAY "$ZEL_BIN/zel" --report "$@" 2>batch.err || status=$?
}
temporaries() { find . -name '.zel-tmp-*' -o -name '.zel.tmp*'; }

# UTF-8 names: their own bytes on standard error, in code page 437 (é 0x82)
# in the text report.
: >"é-empty.SUR"
cp OFFICE.SUR "été.SUR"
batch "é-empty.SUR" "été.SUR"
[ "$status" -eq 1 ] && [ "$(cat batch.err)" = "é-empty.SUR: Input past end of file: é-empty.SUR" ] ||
    e2e_fail "UTF-8 names: status $status, $(cat batch.err)"
LC_ALL=C grep -q $'File : \x82t\x82' OUTPUT.PRN || e2e_fail "the report does not name \x82t\x82"
# A file refused at a line names itself once: the reason begins with the
# file as given, as on F8.
mkdir count
printf 't\r\n 1.5 , 0 \r\n' >"count/é-count.SUR"
batch "count/é-count.SUR"
[ "$status" -eq 1 ] &&
    [ "$(cat batch.err)" = "count/é-count.SUR, line 2: the number of sequences is a whole number from 1 to 20, not 1.5" ] ||
    e2e_fail "a refused line: status $status, $(cat batch.err)"
batch --plan '１,2' OFFICE.SUR
[ "$(head -n 1 batch.err)" = "--plan takes a work and a rest sequence such as 1,2, not １,2" ] ||
    e2e_fail "--plan echoed: $(head -n 1 batch.err)"
rm -f "é-empty.SUR" "été.SUR" été.PDF été.CSV OUTPUT.PRN

# A named pipe at OUTPUT.PRN: refused within a second, without a reader
# and with one; the assessment pair of the run is whole.
mkfifo OUTPUT.PRN
started=$EPOCHREALTIME
timeout 10 env -u DISPLAY "$ZEL_BIN/zel" --report OFFICE.SUR 2>batch.err && status=0 || status=$?
elapsed=$(( ${EPOCHREALTIME/./} - ${started/./} ))
[ "$status" -eq 1 ] && [ "$elapsed" -lt 1000000 ] || e2e_fail "named pipe: status $status after $elapsed us"
[ "$(cat batch.err)" = "OFFICE.SUR: Report not written: Is a named pipe, not a file: OUTPUT.PRN" ] ||
    e2e_fail "named pipe: $(cat batch.err)"
[ -s OFFICE.PDF ] && [ -s OFFICE.CSV ] && [ -z "$(temporaries)" ] || e2e_fail "named pipe: the pair is not whole"
sleep 100 <>OUTPUT.PRN &
E2E_PIDS+=($!)
batch OFFICE.SUR
[ "$status" -eq 1 ] && grep -q 'Is a named pipe' batch.err || e2e_fail "named pipe with a reader: status $status"
rm OUTPUT.PRN OFFICE.PDF OFFICE.CSV

# A folder where the CSV belongs: the message names it as it stands in the
# current folder, and the PDF of the pair is not put in place.
mkdir OFFICE.CSV
batch OFFICE.SUR
[ "$status" -eq 1 ] && [ "$(cat batch.err)" = "OFFICE.SUR: Is a directory: OFFICE.CSV" ] ||
    e2e_fail "a folder at the CSV: status $status, $(cat batch.err)"
[ ! -e OFFICE.PDF ] && [ -z "$(temporaries)" ] || e2e_fail "a folder at the CSV: a PDF or a temporary left"
rmdir OFFICE.CSV
rm -f OUTPUT.PRN

# A scratch place that cannot take the private folders: named as TMPDIR gives it.
status=0
TMPDIR=$PWD/nowhere env -u DISPLAY "$ZEL_BIN/zel" --report OFFICE.SUR 2>batch.err || status=$?
[ "$status" -eq 1 ] && [ "$(cat batch.err)" = "No such file or directory: $PWD/nowhere" ] ||
    e2e_fail "TMPDIR missing: status $status, $(cat batch.err)"

# A disk that holds the new PDF but not the new CSV (a tmpfs of its own, in
# a user and mount namespace): both earlier files byte for byte.
full_disk_keeps_the_pair() {
    mkdir full
    printf 'earlier report' >full/FOUNDRY.PDF
    printf 'earlier series' >full/FOUNDRY.CSV
    cp FOUNDRY.SUR SETUP.DAT full/
    status=0
    unshare -Urm bash -c '
        cp -a full kept && mount -t tmpfs -o size=120k tmpfs full && cp -a kept/. full/ && cd full &&
            env -u DISPLAY "$0" --report FOUNDRY.SUR 2>../full.err; status=$?
        cmp FOUNDRY.PDF ../kept/FOUNDRY.PDF && cmp FOUNDRY.CSV ../kept/FOUNDRY.CSV || exit 9
        [ -z "$(find . -name ".zel-tmp-*")" ] || exit 8
        exit $status' "$ZEL_BIN/zel" || status=$?
    [ "$status" -eq 1 ] ||
        e2e_fail "full disk: status $status (9: an earlier file changed, 8: a temporary left): $(cat full.err)"
    grep -q '^FOUNDRY.SUR: Disk full: FOUNDRY.CSV$' full.err || e2e_fail "full disk said: $(cat full.err)"
    rm -rf full kept
}
if unshare -Urm true 2>/dev/null; then
    full_disk_keeps_the_pair
else
    echo "e2e: no user namespaces here: the full disk between the two files is not tried" >&2
fi

# Many files, so that the command runs long enough to be killed.
for i in $(seq 1 30); do cp ROADWORK.SUR "R$i.SUR"; cp FOUNDRY.SUR "F$i.SUR"; done
files=(R*.SUR F*.SUR)
pause() { sleep "0.0$((RANDOM % 9))$((RANDOM % 10))"; }
# The children of a process (the command is one thread).
workers_of() { tr ' ' '\n' <"/proc/$1/task/$1/children" 2>/dev/null | grep . || true; }
# Every situation's assessment files come as a pair or not at all.
pairs_whole() {
    local f
    for f in "${files[@]}"; do
        if [ -e "${f%.SUR}.PDF" ] && [ ! -e "${f%.SUR}.CSV" ]; then return 1; fi
        if [ -e "${f%.SUR}.CSV" ] && [ ! -e "${f%.SUR}.PDF" ]; then return 1; fi
    done
}

for ((k = 0; k < kills; k++)); do
    # A worker killed: its file fails, no temporary stays, no half pair.
    env -u DISPLAY "$ZEL_BIN/zel" --report "${files[@]}" 2>batch.err &
    command=$!
    pause
    victim=$(workers_of "$command" | shuf -n 1)
    [ -n "$victim" ] && kill -KILL "$victim" 2>/dev/null || true
    wait "$command" || true
    pairs_whole || e2e_fail "a PDF without its CSV after a worker's kill"

    # The command killed: its workers die with it, its scratch folder goes
    # with the next command.
    env -u DISPLAY "$ZEL_BIN/zel" --report "${files[@]}" 2>batch.err &
    command=$!
    pause
    mapfile -t workers < <(workers_of "$command")
    kill -KILL "$command"
    wait "$command" 2>/dev/null || true
    # A process that ended but was not reaped yet (a zombie) is dead.
    alive() {
        local w state
        for w in "${workers[@]}"; do
            state=$(awk '{print $3}' "/proc/$w/stat" 2>/dev/null) || continue
            [ "$state" != Z ] && return 0
        done
        return 1
    }
    e2e_until 1 eval '! alive' || e2e_fail "a worker outlived the command by a second"
    rm -f OUTPUT.PRN
done
batch OFFICE.SUR
[ "$status" -eq 0 ] || e2e_fail "the next run: status $status, $(cat batch.err)"
[ -z "$(temporaries)" ] || e2e_fail "temporaries left: $(temporaries)"
[ -z "$(ls -A scratch)" ] || e2e_fail "scratch folders left: $(ls -A scratch)"
pairs_whole || e2e_fail "a PDF without its CSV"
