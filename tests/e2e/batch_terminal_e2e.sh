# zel --report and --plan on a terminal, a tmux pane read back as the user
# sees it: while the files run, a line counts those done; at the end it is
# gone, every message and plan line stands whole on its own line, and the
# last line says where the reports went (or that the plans are on standard
# output). The engines do not clear the screen. --quiet says nothing there.
# Off a terminal the same plans come with nothing on standard error.
set -euo pipefail
fail() {
    echo "batch_terminal: $*" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-terminal.XXXXXX")
socket="$work/.tmux"
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/{FOUNDRY,ROADWORK}.SUR "$ZEL_SOURCE/tests/e2e/fixtures/ENDSEARLY.SUR" .

# on_terminal ARGUMENT...: zel with these arguments in a new 200 × 30 tmux
# pane of this folder, under script(1), which keeps every byte written to
# the terminal in raw; the pane's text, without its empty lines at the end,
# in screen once zel has ended.
on_terminal() {
    local command="script -qfec '$ZEL_BIN/zel $*' .raw; touch .ended; sleep 30" waited=0
    rm -f .ended .raw
    tmux -S "$socket" new-session -d -x 200 -y 30 -c "$work" "$command"
    until [ -e .ended ]; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -lt 300 ] || fail "zel $* did not end"
    done
    tmux -S "$socket" capture-pane -p | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >screen
    tmux -S "$socket" kill-server
}

on_terminal --report FOUNDRY.SUR ENDSEARLY.SUR ROADWORK.SUR
expected="ENDSEARLY.SUR: Input past end of file: ENDSEARLY.SUR
Reports of 2/3 files: OUTPUT.PRN and each file's PDF and CSV in $work"
[ "$(cat screen)" = "$expected" ] || fail "the terminal shows: $(cat screen)"
for count in 0 1 2 3; do
    grep -qa "Reports: $count/3 files done" .raw || fail "no count of $count files done: $(cat -A .raw)"
done
grep -qa $'\e\[2J' .raw && fail "the screen was cleared: $(cat -A .raw)"
for report in OUTPUT.PRN FOUNDRY.PDF FOUNDRY.CSV ROADWORK.PDF ROADWORK.CSV; do
    [ -s "$report" ] || fail "no $report"
done

on_terminal --report --quiet FOUNDRY.SUR
# script(1) frames its record with a line before and after.
[ ! -s screen ] && [ -z "$(grep -av '^Script \(started\|done\) on ' .raw | tr -d '\r\n')" ] ||
    fail "--quiet on a terminal shows: $(cat screen)"

status=0
"$ZEL_BIN/zel" --report --plan 1,2 ROADWORK.SUR FOUNDRY.SUR >plans 2>err || status=$?
[ "$status" -eq 0 ] && [ ! -s err ] || fail "the plans off a terminal: status $status, $(cat err)"
[ "$(wc -l <plans)" -eq 4 ] || fail "not four plan lines: $(cat plans)"
on_terminal --report --plan 1,2 ROADWORK.SUR FOUNDRY.SUR
[ "$(cat screen)" = "$(cat plans; echo "Plans of 2/2 files on standard output")" ] ||
    fail "the plans on a terminal show: $(cat screen)"
grep -qa "Plans: 1/2 files done" .raw || fail "no count of the plans: $(cat -A .raw)"
