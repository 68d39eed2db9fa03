# The measured one of tg and tr stands, and nothing typed is lost on F10: a
# globe reading typed, then the air velocity corrected, keeps the reading and
# derives tr anew; F10 after the edits asks, "n" keeps zel with the
# situation; after F9 nothing is changed any more, and F10 quits at once with
# status 0.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
e2e_start_entry

# ta 35, then a globe reading of 55 °C: at .1 m/s tr follows as 67 °C.
e2e_keys Right
e2e_type "35"
e2e_keys F2 Right
e2e_type "55"
e2e_keys F2
e2e_wait_field 10 67
# Va corrected to 1.5 m/s: the globe reading stays, tr follows it (ISO 7726
# globe formula, forced convection 1.1 Va^0.6 / (0.95 D^0.4)).
e2e_keys Right Right
e2e_type "1.5"
e2e_keys F2
e2e_wait_field 5 1.5
e2e_wait_field 10 92.7
[ "$(e2e_field_text 3)" = 55 ] || e2e_fail "the globe reading became $(e2e_field_text 3)"

# F10 after the edits asks; "n" keeps the situation on the screen.
e2e_keys F10
e2e_wait_text 'Situation not saved\. Quit anyway\? \(Y/N\)'
cp .screen.png quit-question.png
e2e_type "n"
e2e_keys Return
e2e_wait_text 'F10 Quit'
e2e_program_ended && e2e_fail "zel ended after the answer n"
[ "$(e2e_field_text 3)" = 55 ] && [ "$(e2e_field_text 10)" = 92.7 ] ||
    e2e_fail "the situation changed after the answer n: tg $(e2e_field_text 3), tr $(e2e_field_text 10)"

# Saved, the situation is unchanged: F10 quits at once.
e2e_keys F9
e2e_wait_text 'Save under the name'
e2e_type "GLOBE"
e2e_keys Return
e2e_wait_text 'File : GLOBE'
sed -n 3p GLOBE.SUR | grep -q '^ 1 , 480 , 35 , 55 , 28 , 1.5 , 200 , 0 , 2 , .6 , 92.7 , ' ||
    e2e_fail "GLOBE.SUR holds $(sed -n 3p GLOBE.SUR)"
e2e_keys F10
e2e_wait_exit 0
e2e_keep quit-question.png
