# Texts that are missing or spoiled. A missing label file: zel says so in
# its window and on standard error, and ends with status 1 after a key. A
# short setup file: the same in grafzel's window. A missing introduction
# help: its message on the data-entry screen, and the work goes on.
source "$E2E_HARNESS"
e2e_begin

# The language "XX" has no label file anywhere.
printf '3,0,1,177\r\n0\r\nXX\r\n' >SETUP.DAT
e2e_start zel
E2E_CANVAS=640x400 e2e_wait_text 'File not found: nom\.XX'
grep -q 'Press a key to end' .screen.txt || e2e_fail "no key asked for: $(cat .screen.txt)"
cp .screen.png missing-labels.png
e2e_keep missing-labels.png
e2e_keys space
e2e_wait_exit 1
[ "$(cat .stderr.zel)" = "File not found: nom.XX" ] || e2e_fail "zel said: $(cat .stderr.zel)"

# grafzel with a setup file that ends early.
printf '3,0,1,177\r\n' >SETUP.DAT
e2e_start grafzel
E2E_CANVAS=640x400 e2e_wait_text 'Input past end of file: SETUP\.DAT'
e2e_keys space
e2e_wait_exit 1
[ "$(cat .stderr.grafzel)" = "Input past end of file: SETUP.DAT" ] || e2e_fail "grafzel said: $(cat .stderr.grafzel)"

# The English texts, without the introduction's help file.
printf '3,0,1,177\r\n0\r\nXX\r\n' >SETUP.DAT
cp "$ZEL_BIN/../share/zel/nom.EN" nom.XX
cp "$ZEL_BIN/../share/zel/AIDE.EN" AIDE.XX
e2e_start zel
e2e_wait_text 'evaluation of hot'
e2e_keys space
e2e_wait_text 'File not found: AIDEINTR\.XX'
grep -q 'F10 Quit' .screen.txt || e2e_fail "not on the data-entry screen: $(cat .screen.txt)"
e2e_type "30"
e2e_keys F2
e2e_wait_text '  30  '
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
