# zel in a fresh working folder: leave the introduction, type into fields,
# show the indices with F3, and end with F10 (status 0). The texts come from
# the build's data folder; the setup file is the folder's own.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
e2e_start zel

# Leave the introduction (a key), then its help file (Esc at its first pause).
e2e_keys space Escape
# Duration 30 min; air temperature 32 °C; relative humidity 40 %.
e2e_type "30"
e2e_keys Right
e2e_type "32"
e2e_keys Left Down
e2e_type "40"
e2e_keys Right F3
# The indices of what was typed (32 °C, 40 %, 200 W, 0.6 clo, 0.1 m/s). The
# standard's own program gives PMV 2.310 there (PPD 88.6 %); this PMV, with
# its fixed body surface of 1.8 m², is a little lower and its PPD rounds to 88.
e2e_wait_text 'PMV = 2\.31 +PPD = 88 % +WBGT = 25\.4 +WBGT limit = 28\.9'
grep -q 'F1: help on PMV and PPD' .screen.txt || e2e_fail "no help keys under the indices: $(cat .screen.txt)"
cp .screen.png zel-indices.png
e2e_keep zel-indices.png

# A key leaves the indices; F10 ends the program.
e2e_keys space
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
