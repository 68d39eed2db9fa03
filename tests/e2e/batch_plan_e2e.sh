# zel --report --plan without a display: the work-rest plans of three
# example situations on standard output, in the order of the files, each
# answer the window's F11 gives (the road works' plan read from the window);
# the files' folder gets no report; a file without the sequences asked for
# is named with the reason (status 1, the others planned all the same); a
# cycle too short for 20 sequences is refused before any file is read
# (status 2), as is a plan setting without --plan.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/{FOUNDRY,OFFICE,ROADWORK}.SUR .

# The window's answer for the road works.
e2e_start_entry
e2e_keys F8
e2e_wait_text '^ 3   : ROADWORK'
e2e_type "3"
e2e_keys Return
e2e_wait_text 'Road works in the sun'
e2e_plan 1 2
window=$(sed -n '/^    Work [0-9]/,/^ *$/p' .screen.txt | sed 's/^ *//' | tr '\n' ' ' | sed 's/ *$//')
[ -n "$window" ] || e2e_fail "no answer in the window: $(cat .screen.txt)"
e2e_type "n"; e2e_keys Return
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_wait_exit 0
rm -f ZEL.ASC ZEL-N.ASC ZEL-N.G57

status=0
env -u DISPLAY "$ZEL_BIN/zel" --report --plan 1,2 ROADWORK.SUR FOUNDRY.SUR OFFICE.SUR >plans.txt 2>plans.err || status=$?
[ "$status" -eq 0 ] && [ ! -s plans.err ] || e2e_fail "status $status: $(cat plans.err)"
[ "$(cut -d: -f1 plans.txt | uniq | tr '\n' ' ')" = "ROADWORK.SUR FOUNDRY.SUR OFFICE.SUR " ] ||
    e2e_fail "order: $(cat plans.txt)"
[ "$(sed -n 1p plans.txt)" = "ROADWORK.SUR: $window" ] || e2e_fail "not the window's answer: $(sed -n 1p plans.txt) / $window"
grep -qE '^ROADWORK.SUR: Non-acclimatised: highest rectal temperature 3[67]\.[0-9]+ °C, water loss at the end [0-9]+ g$' plans.txt ||
    e2e_fail "no margins: $(cat plans.txt)"
grep -qE '^FOUNDRY.SUR: Work [0-9]+ min, rest [0-9]+ min per 60-minute cycle' plans.txt || e2e_fail "$(cat plans.txt)"
grep -q '^OFFICE.SUR: The whole shift is safe without rest' plans.txt || e2e_fail "$(cat plans.txt)"
[ "$(wc -l <plans.txt)" -eq 6 ] || e2e_fail "$(cat plans.txt)"
ls ./*.PDF ./*.CSV OUTPUT.PRN ZEL.ASC 2>/dev/null && e2e_fail "reports or runs left in the folder"

# Both workers in French, sequences 3 and 4 of each file: the office has no 4.
status=0
env -u DISPLAY "$ZEL_BIN/zel" --report --plan 3,4 --protect both --cycle 90 --language FR OFFICE.SUR ROADWORK.SUR \
    >plans.txt 2>plans.err || status=$?
[ "$status" -eq 1 ] || e2e_fail "status $status"
[ "$(cat plans.err)" = "OFFICE.SUR: Pas de séquence 4 avec une durée dans cette situation" ] || e2e_fail "$(cat plans.err)"
grep -qE '^ROADWORK.SUR: Travailler [0-9]+ min et se reposer [0-9]+ min par cycle de 90 min garde les deux travailleurs' plans.txt ||
    e2e_fail "$(cat plans.txt)"
[ "$(grep -c '^ROADWORK.SUR: ' plans.txt)" -eq 3 ] || e2e_fail "$(cat plans.txt)"

status=0
env -u DISPLAY "$ZEL_BIN/zel" --report --plan 1,2 --cycle 40 ROADWORK.SUR >plans.txt 2>plans.err || status=$?
[ "$status" -eq 2 ] && [ ! -s plans.txt ] || e2e_fail "status $status: $(cat plans.txt)"
[ "$(cat plans.err)" = "A 480-minute shift in 40-minute cycles needs 24 sequences, and 20 fit a situation: take cycles of 48 minutes or more." ] ||
    e2e_fail "$(cat plans.err)"
status=0
env -u DISPLAY "$ZEL_BIN/zel" --report --protect both ROADWORK.SUR >plans.txt 2>plans.err || status=$?
[ "$status" -eq 2 ] && [ "$(head -n 1 plans.err)" = "--protect goes with --plan" ] || e2e_fail "status $status: $(cat plans.err)"
