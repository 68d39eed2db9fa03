# zel in a folder it may not write to. F9 says why the situation was not
# saved, F6 why nothing was run or printed: the system's own words with the
# file's name, not "Disk full". The situation on the screen stays. Root may
# write anywhere, so as root the program runs as the user nobody, from a
# copy of the programs and texts that nobody may read (the build may lie in
# a folder that only its owner may enter, such as root's home).
source "$E2E_HARNESS"
e2e_begin

mkdir readonly
chmod 555 readonly
program=$ZEL_BIN/zel
if [ "$(id -u)" = 0 ]; then
    program=$E2E_WORK/zel-as-nobody
    e2e_programs_folder "$E2E_WORK/suite" zel zelcalc
    printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "%s"\n' "$E2E_WORK/suite/bin/zel" >"$program"
    chmod 755 "$program" "$E2E_WORK"
fi
cd readonly
e2e_start "$program" zel
cd "$E2E_WORK"
e2e_leave_introduction
e2e_type "40"
e2e_keys Right
e2e_type "33"
e2e_keys Home

e2e_keys F9
e2e_wait_text 'Save under the name'
e2e_type "KEPT"
e2e_keys Return
e2e_wait_text 'Save failed: Permission denied: KEPT.SUR' 10
cp .screen.png readonly-save.png
sed -n 9p .screen.txt | grep -q '  40    .*  33  ' || e2e_fail "the situation on the screen changed"

e2e_clear_message
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type Y
e2e_keys Return
e2e_wait_text 'Permission denied: ZEL.ASC' 30
grep -q 'Disk full' .screen.txt && e2e_fail "a read-only folder was called a full disk"
sed -n 9p .screen.txt | grep -q '  40    .*  33  ' || e2e_fail "the situation on the screen changed"
[ -z "$(ls -A readonly)" ] || e2e_fail "files were written in the read-only folder: $(ls -A readonly)"

e2e_keep readonly-save.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
