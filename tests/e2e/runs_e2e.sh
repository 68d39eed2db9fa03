# A user's working session with the real programs: load an example with F8,
# simulate it with F4 and read its results pages, print the report with F6
# to OUTPUT.PRN, save the situation with F9 under a new name, and quit.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE/examples/BAKERY.SUR" "$ZEL_SOURCE/examples/OFFICE.SUR" .
e2e_start zel
e2e_keys space Escape
e2e_wait_text 'F10 Quit'

# F8: the two files listed in name order; the second is the office.
e2e_keys F8
e2e_wait_text '^ 1   : BAKERY +16|^ 1   : BAKERY$'
grep -qE '^ 2   : OFFICE' .screen.txt || e2e_fail "the list: $(cat .screen.txt)"
e2e_type "2"
e2e_keys Return
e2e_wait_text 'Office in summer, sunny facade'
grep -q 'File : OFFICE' .screen.txt || e2e_fail "no file name on the screen: $(cat .screen.txt)"

# F4: both runs, then one page per sequence, a key turning each.
e2e_keys F4
for q in 1 2 3; do
    # The body frame crosses the first column (x = 3).
    e2e_wait_text "^~equence $q of 3" 20
    grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt || e2e_fail "page $q without its heading"
    grep -qE '5 % water loss +[0-9]+ +[0-9]+ +~$' .screen.txt ||
        e2e_fail "page $q without its durations: $(cat .screen.txt)"
    [ "$q" = 1 ] && cp .screen.png runs-results-page.png && e2e_keep runs-results-page.png
    e2e_keys space
done
e2e_wait_text 'F10 Quit'
for f in ZEL.ASC ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57; do
    [ -s "$f" ] || e2e_fail "$f missing after F4"
done
head -n 1 ZEL.ASC | grep -q '^ 480 ,Y' || e2e_fail "ZEL.ASC: $(head -n 1 ZEL.ASC)"

# F6, answered "y": the report appended to OUTPUT.PRN.
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type "y"
e2e_keys Return
e2e_wait_file OUTPUT.PRN 'Sequence 3 of 3' 20
e2e_wait_text 'F10 Quit'
feeds=$(tr -cd '\f' <OUTPUT.PRN | wc -c)
[ "$feeds" -eq 2 ] || e2e_fail "OUTPUT.PRN holds $feeds form feeds, expected 2"
grep -q 'Situation : Office in summer, sunny facade' OUTPUT.PRN || e2e_fail "no situation line in the report"

# F9 under a new name: the same situation in a new file, the old one kept.
e2e_keys F9
e2e_wait_text 'Save the situation'
e2e_type "MINE"
e2e_keys Return
e2e_wait_file MINE.SUR 'Office in summer'
e2e_wait_text 'File : MINE'
[ "$(sed -n 2p MINE.SUR)" = "$(sed -n 2p OFFICE.SUR)" ] || e2e_fail "MINE.SUR: $(sed -n 2p MINE.SUR)"
[ "$(wc -l <MINE.SUR)" -eq 5 ] || e2e_fail "MINE.SUR has $(wc -l <MINE.SUR) lines"
cmp -s OFFICE.SUR "$ZEL_SOURCE/examples/OFFICE.SUR" || e2e_fail "OFFICE.SUR changed"

e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
