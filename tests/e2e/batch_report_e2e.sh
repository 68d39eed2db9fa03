# zel --report without a display, beside F6 in the window. Three example
# situations and one with values outside the field limits loaded with F8
# and reported with F6 "Y" in the window; then the batch command on the same
# four and a damaged file, in another folder, with DISPLAY unset: its text
# report is byte for byte the window's, in the order of the arguments, its
# CSV files are the window's and its PDF files read as the window's; the
# limit check's notes name the file, the first as the window's note; the
# damaged file is named on standard error with its reason and the status is
# 1; the folder gets only the reports, and no private folder stays behind.
# Beside a window working in its folder the command refuses to start.
# A printing setup sends one job per file, in order. Two situations of one
# name leave the later one's files. The unit and language options give the
# reports a setup saying the same would give. Wrong arguments: the reason
# and the pointer to zel --help, status 2.
source "$E2E_HARNESS"
e2e_begin

examples=(BAKERY FOUNDRY OUTSIDE ROADWORK)
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/{BAKERY,FOUNDRY,ROADWORK}.SUR "$ZEL_SOURCE/tests/e2e/fixtures/OUTSIDE.SUR" .

report_size() { stat -c %s OUTPUT.PRN 2>/dev/null || echo 0; }
report_grew() { [ "$(report_size)" -gt "$before" ]; }
e2e_start zel
e2e_wait_text 'evaluation of hot'
e2e_keys space Escape
e2e_wait_text 'F10 Quit'
for name in "${examples[@]}"; do
    e2e_keys F8
    # The limit check changed the situation before: F8 asks before it is given up.
    if [ "$name" = ROADWORK ]; then e2e_answer_yes 'Load another anyway\? \(Y/N\)'; fi
    e2e_choose_file "$name"
    e2e_wait_text "File : $name"
    before=$(report_size)
    e2e_keys F6
    e2e_wait_text 'print the report'
    e2e_type y
    e2e_keys Return
    e2e_wait_text "minute series written: $name.PDF, $name.CSV" 60
    e2e_until 10 report_grew || e2e_fail "F6 wrote no report of $name"
    if [ "$name" = OUTSIDE ]; then
        windowNote=$(grep -o 'Sequence 2: .*changed' .screen.txt) || e2e_fail "no note of the limit check"
    fi
done
# While the window works in this folder, the batch command does not.
status=0
env -u DISPLAY "$ZEL_BIN/zel" --report FOUNDRY.SUR 2>busy.err || status=$?
[ "$status" -eq 1 ] && [ "$(cat busy.err)" = "Another ZEL is working in this folder" ] ||
    e2e_fail "beside the window: status $status, $(cat busy.err)"
e2e_keys F10
e2e_wait_exit 0
mkdir window
mv OUTPUT.PRN ./*.PDF ./*.CSV window/

# batch FOLDER ARGUMENTS...: the command in FOLDER without a display, its
# private folders under a scratch folder of its own; sets status, and keeps
# its standard error in FOLDER.err.
mkdir scratch
batch() {
    local folder=$1
    shift
    status=0
    (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$E2E_WORK/scratch" "$ZEL_BIN/zel" --report "$@") \
        2>"$folder.err" || status=$?
}

mkdir batch
cp SETUP.DAT ./*.SUR "$ZEL_SOURCE/tests/e2e/fixtures/ENDSEARLY.SUR" batch/
batch batch BAKERY.SUR ENDSEARLY.SUR FOUNDRY.SUR OUTSIDE.SUR ROADWORK.SUR
[ "$status" -eq 1 ] || e2e_fail "status $status with a damaged file, expected 1"
cmp window/OUTPUT.PRN batch/OUTPUT.PRN || e2e_fail "the batch report differs from the window's"
for name in "${examples[@]}"; do
    cmp "window/$name.CSV" "batch/$name.CSV" || e2e_fail "the batch's $name.CSV differs from the window's"
    [ "$(pdftotext "batch/$name.PDF" -)" = "$(pdftotext "window/$name.PDF" -)" ] ||
        e2e_fail "the batch's $name.PDF reads otherwise than the window's"
done
[ "$(grep -v '^OUTSIDE.SUR: ' batch.err)" = "ENDSEARLY.SUR: Input past end of file: ENDSEARLY.SUR" ] ||
    e2e_fail "standard error: $(cat batch.err)"
[ "$(grep -c '^OUTSIDE.SUR: Sequence 2: ' batch.err)" -eq 5 ] || e2e_fail "not five notes: $(cat batch.err)"
firstNote=$(grep -m 1 '^OUTSIDE.SUR: ' batch.err)
[[ "$windowNote" == "${firstNote#OUTSIDE.SUR: }"* ]] || e2e_fail "first note '$firstNote', the window's '$windowNote'"
[ "$(cd batch && ls | tr '\n' ' ')" = "BAKERY.CSV BAKERY.PDF BAKERY.SUR ENDSEARLY.SUR FOUNDRY.CSV FOUNDRY.PDF FOUNDRY.SUR OUTPUT.PRN OUTSIDE.CSV OUTSIDE.PDF OUTSIDE.SUR ROADWORK.CSV ROADWORK.PDF ROADWORK.SUR SETUP.DAT " ] ||
    e2e_fail "the folder holds: $(ls batch)"
[ -z "$(ls -A scratch)" ] || e2e_fail "private folders left: $(ls -A scratch)"

# Without the damaged file: status 0, nothing said.
mkdir clean
cp SETUP.DAT FOUNDRY.SUR clean/
batch clean FOUNDRY.SUR
[ "$status" -eq 0 ] && [ ! -s clean.err ] || e2e_fail "status $status: $(cat clean.err)"

# A setup that prints: each file's report is one job of the print spooler
# (a stand-in lp on PATH), in the order of the files; no OUTPUT.PRN.
mkdir printed spooler
printf '3,0,1,0\r\n0\r\nEN\r\n' >printed/SETUP.DAT
cat >spooler/lp <<EOS
#!/bin/sh
n=\$(ls "$E2E_WORK/spooler" | grep -c '^job')
cat >"$E2E_WORK/spooler/job\$n"
EOS
chmod +x spooler/lp
(cd printed && PATH="$E2E_WORK/spooler:$PATH" env -u DISPLAY TMPDIR="$E2E_WORK/scratch" "$ZEL_BIN/zel" --report ../BAKERY.SUR ../FOUNDRY.SUR) 2>printed.err ||
    e2e_fail "printing: $(cat printed.err)"
[ ! -e printed/OUTPUT.PRN ] || e2e_fail "a printed report went to OUTPUT.PRN"
mkdir unprinted
cp SETUP.DAT unprinted/
batch unprinted ../BAKERY.SUR ../FOUNDRY.SUR
cat spooler/job0 spooler/job1 | cmp - unprinted/OUTPUT.PRN || e2e_fail "the printed jobs are not the two reports in order"

# Two situations of one name in two folders, the first the longer: the
# assessment files are the last one's, as two F6 one after the other leave them.
mkdir same same/first same/last
cp SETUP.DAT same/
cp "$ZEL_SOURCE/examples/OFFICE.SUR" same/first/SITE.SUR
cp FOUNDRY.SUR same/last/SITE.SUR
batch same first/SITE.SUR last/SITE.SUR
[ "$status" -eq 0 ] || e2e_fail "status $status: $(cat same.err)"
cmp window/FOUNDRY.CSV same/SITE.CSV || e2e_fail "SITE.CSV is not the last situation's"

# --units and --language in place of the setup's choices, for situations in
# another folder: the reports a French imperial setup gives.
mkdir options options-setup
cp SETUP.DAT options/
printf '3,0,1,177\r\n1\r\nFR\r\n' >options-setup/SETUP.DAT
batch options --units imperial --language FR ../FOUNDRY.SUR ../BAKERY.SUR
[ "$status" -eq 0 ] || e2e_fail "status $status: $(cat options.err)"
batch options-setup ../FOUNDRY.SUR ../BAKERY.SUR
cmp options/OUTPUT.PRN options-setup/OUTPUT.PRN || e2e_fail "the options give another report than the setup"
[ "$(pdftotext options/FOUNDRY.PDF -)" = "$(pdftotext options-setup/FOUNDRY.PDF -)" ] ||
    e2e_fail "the options give another PDF than the setup"
grep -qa 'Btu/h ft' options/OUTPUT.PRN || e2e_fail "the imperial report has no imperial unit"

# Wrong arguments: the reason on one line and under it the pointer to
# zel --help, status 2, nothing written.
for wrong in "|No situation file given" "--units metric FOUNDRY.SUR|--units takes si or imperial, not metric" \
    "--bogus FOUNDRY.SUR|Unknown option: --bogus" "FOUNDRY.SUR --language|--language needs a value" \
    "--units si FOUNDRY.SUR --units si|--units given twice"; do
    rm -f clean/OUTPUT.PRN
    # shellcheck disable=SC2086
    batch clean ${wrong%|*}
    [ "$status" -eq 2 ] || e2e_fail "'${wrong%|*}': status $status, expected 2"
    [ "$(cat clean.err)" = "${wrong#*|}"$'\n'"Try 'zel --help' for more information." ] ||
        e2e_fail "'${wrong%|*}' says: $(cat clean.err)"
    [ ! -e clean/OUTPUT.PRN ] || e2e_fail "'${wrong%|*}' wrote a report"
done

# SIGTERM during the runs, with engines that hang and do not hear SIGTERM:
# the command ends by the signal within a few seconds, its engines ended,
# nothing reported and no private folder left.
suite="$E2E_WORK/.suite"
mkdir -p stopped
e2e_programs_folder "$suite" zel
e2e_hanging_engine "$suite"
cp SETUP.DAT FOUNDRY.SUR BAKERY.SUR stopped/
(cd stopped && exec env -u DISPLAY TMPDIR="$E2E_WORK/scratch" "$suite/bin/zel" --report FOUNDRY.SUR BAKERY.SUR) &
batchPid=$!
E2E_PIDS+=("$batchPid")
engines_started() { [ "$(wc -l <engine.pids 2>/dev/null || echo 0)" -ge 2 ]; }
batch_ended() { ! kill -0 "$batchPid" 2>/dev/null; }
e2e_until 10 engines_started || e2e_fail "the engines did not start"
kill -TERM "$batchPid"
status=0
e2e_until 5 batch_ended || e2e_fail "zel --report did not end on SIGTERM"
wait "$batchPid" || status=$?
[ "$status" -eq 143 ] || e2e_fail "status $status after SIGTERM, expected 143"
while read -r pid; do
    ! kill -0 "$pid" 2>/dev/null || e2e_fail "engine $pid still runs"
done <engine.pids
[ ! -e stopped/OUTPUT.PRN ] || e2e_fail "a report was written"
[ -z "$(ls -A scratch)" ] || e2e_fail "private folders left: $(ls -A scratch)"
