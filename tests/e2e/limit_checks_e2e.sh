# The limit check of every sequence before a run, and the notes of what it
# changed. A second sequence typed with its duration, RH, ta and M only, then
# F6 on it: the line between the status lines names the globe temperature
# raised to ta (as of sequence 2: the report ends on sequence 1), and the
# report shows sequence 2 corrected. A file whose second
# sequence is out of all its limits, loaded and reported from sequence 1: the
# note names sequence 2 and the report shows it within the limits. In
# imperial units M typed as 100 Btu/h ft² is run with 569.6 W.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
e2e_start_entry

# note_shows REGEX: the note on row 27 of the VGA screen (between the status
# lines on rows 26 and 28) matches.
note_shows() { sed -n 27p .screen.txt | grep -qE -- "$1"; }
wait_note() { e2e_wait_screen 60 "the note '$1'" note_shows "$1"; }

# report_block FILE SEQUENCE COUNT: the lines of one sequence in a report.
report_block() { sed -n "/^Sequence $2 of $3/,/^Sequence $(($2 + 1)) of $3/p" "$1"; }
# expect_line FILE SEQUENCE COUNT CAPTION VALUE UNIT
expect_line() {
    report_block "$1" "$2" "$3" | grep -E "^ {14}$4 +$5 +$6 *$" >/dev/null ||
        e2e_fail "$1, sequence $2: no '$4 $5 $6' in: $(report_block "$1" "$2" "$3" | grep "$4")"
}

# Sequence 2 (new, seated): 60 min, RH 50 %, ta 35 °C (reached from RH
# through tg, which is left as it is), M 300 W; tg, tr, Va and Icl stay 0.
e2e_keys Next
e2e_wait_text '~ Seated   ~'
e2e_type 60; e2e_keys Down
e2e_type 50; e2e_keys Left Left
e2e_type 35; e2e_keys Down Right
e2e_type 300
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type y
e2e_keys Return
wait_note '^ *~ +Sequence 2: tg 0 °C raised to 35 °C \(ta to ta \+ 60\) +~ *$'
# The note keeps its row: where the report went above it, the files below.
grep -q 'Report appended to OUTPUT.PRN' .screen.txt || e2e_fail "F6 does not say where the report went"
e2e_wait_text 'Assessment report and minute series written: ZEL.PDF, ZEL.CSV'
e2e_wait_file OUTPUT.PRN
cp .screen.png limit-checks-note.png
iconv -f CP437 -t UTF-8 OUTPUT.PRN | tr -d '\r' >report1.txt
expect_line report1.txt 2 2 'Globe temperature tg' 35 '°C'
expect_line report1.txt 2 2 'Mean radiant temperature tr' 35 '°C'
expect_line report1.txt 2 2 'Air temperature ta' 35 '°C'
expect_line report1.txt 2 2 'Metabolic rate M' 300 W
head -n 1 ZEL.ASC | grep -q '^ 540 ,Y' || e2e_fail "ZEL.ASC is not the 540-minute run: $(head -n 1 ZEL.ASC)"
# Minute 481, the first of sequence 2: ta, Pa, tr as the report shows them.
awk -F, 'NR == 482 && $2 + 0 == 35 && $4 + 0 == 35 { found = 1 } END { exit !found }' ZEL.ASC ||
    e2e_fail "minute 481 of ZEL.ASC: $(sed -n 482p ZEL.ASC)"

# Another key: the note goes.
e2e_keys Up
e2e_wait_screen 10 "the note gone" note_shows '^ *~ +~ *$'

# A file of two sequences, the second out of all its limits, reported from
# sequence 1 on the screen.
printf 'Out of limits\r\n 2 , 0 \r\n 1 , 60 , 25 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n 2 , 30 , 200 , 0 , 0 , .3 , 2000 , 0 , 7 , 50 , 0 , 0 , 2 \r\n' >DAMAGED.SUR
e2e_keys F8
e2e_answer_yes 'Situation not saved\. Load another anyway\? \(Y/N\)'
e2e_wait_text 'Number of the file to load'
e2e_type 1
e2e_keys Return
e2e_wait_text 'File : DAMAGED'
first=$(wc -c <OUTPUT.PRN)
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type y
e2e_keys Return
wait_note 'Sequence 2: ta 200 °C limited to 50 °C \(15 to 50\); 4 more changed'
e2e_until 10 test "$(wc -c <OUTPUT.PRN)" -gt "$first" || e2e_fail "the second report was not appended"
tail -c +"$((first + 1))" OUTPUT.PRN | iconv -f CP437 -t UTF-8 | tr -d '\r' >report2.txt
expect_line report2.txt 2 2 'Air temperature ta' 50 '°C'
expect_line report2.txt 2 2 'Globe temperature tg' 50 '°C'
expect_line report2.txt 2 2 'Metabolic rate M' 810 W
expect_line report2.txt 2 2 'Clothing insulation Icl' 1.5 Clo
report_block report2.txt 2 2 | grep -E '^ {14}Posture +Standing *$' >/dev/null || e2e_fail "sequence 2 of the file is not standing"
grep -q '~   25     ~' .screen.txt || e2e_fail "the screen does not show sequence 1 after the report"
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0

# Imperial units: M typed as 100 Btu/h ft² is 100 / 0.316 × 1.8 = 569.6 W.
printf '3,0,1,177\r\n1\r\nEN\r\n' >SETUP.DAT
e2e_start_entry
grep -q '~   35.1   ~' .screen.txt || e2e_fail "200 W does not show as 35.1 Btu/h ft²"
e2e_keys Home
e2e_type 60
e2e_keys Right Right Right Right Right
e2e_type 100
e2e_keys Home F2
e2e_wait_text '~   100    ~'
e2e_keys F4
e2e_wait_text 'equence 1 of 1' 60
e2e_keys space
e2e_wait_text 'F10 Quit'
awk -F, 'NR == 2 { exit !($6 + 0 == 569.6) }' ZEL.ASC || e2e_fail "minute 1 of ZEL.ASC: $(sed -n 2p ZEL.ASC)"
e2e_keep limit-checks-note.png
e2e_keys F10
e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
