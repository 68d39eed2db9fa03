# F12 in the window: the road works for a 60 kg worker who may not drink,
# walking at 1 m/s in the sun in reflective clothing, under the current
# editions (a body mass outside its bounds asked again). The data-entry
# screen names the editions and the worker; F9 saves them after the
# sequences; F4's results page names the model and the worker and gives one
# water-loss limit, 3 % of 60 kg; loaded again, the file gives the same page,
# F5's grapher names the model and the worker under its charts, and F11's
# plan keeps him below his 1800 g.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE/examples/ROADWORK.SUR" .
e2e_start_entry
e2e_keys F8
e2e_choose_file ROADWORK
e2e_wait_text 'File : ROADWORK'

e2e_keys F12
e2e_wait_text 'WORKER, EDITIONS AND SEQUENCE DETAILS'
answer() { e2e_wait_text "$1"; e2e_type "$2"; e2e_keys Return; }
answer 'Editions: 1 specified' 2
answer 'Body mass, 30 to 200 kg \[75\]\?' 20
e2e_wait_text 'Type a number from 30 to 200\.'
answer 'Body mass, 30 to 200 kg \[75\]\?' 60
answer 'Body height' 1.65
answer 'Drinking allowed' 2
answer 'Walking speed' 1
answer 'Angle of walking' 90
answer 'Reflective clothing' .3
answer 'reflection coefficient' .9
answer 'Solar load' 2
answer 'Clothing, 1 to 6' 1
answer 'Hood' ""
e2e_wait_text 'Press a key to go back'
e2e_keys space
e2e_wait_text 'F10 Quit'
e2e_wait_text '^ISO 7933:2023'
e2e_wait_text '^60 kg 165 cm no drinking'

e2e_keys F9
e2e_wait_text 'Save under the name'
e2e_type "LIGHT"
e2e_keys Return
e2e_wait_text 'File : LIGHT'
e2e_wait_file LIGHT.SUR
[ "$(tail -n 3 LIGHT.SUR)" = $'EDITIONS,current\r\nWORKER, 60 , 1.65 , 0 \r\nSEQUENCE, 1 , 1 , 90 , .3 , .9 , 1 , 1 , 0 \r' ] ||
    e2e_fail "LIGHT.SUR ends $(tail -n 3 LIGHT.SUR | cat -A)"
head -n 7 ROADWORK.SUR | tail -n 5 | cmp -s - <(head -n 7 LIGHT.SUR | tail -n 5) || e2e_fail "the sequences changed"

# results_page FILE: F4, the first page checked, its water losses kept in FILE.
results_page() {
    e2e_keys F4
    e2e_wait_text 'HEAT-STRAIN SIMULATION RESULTS' 30
    grep -q 'ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed' .screen.txt || e2e_fail "$(cat .screen.txt)"
    grep -q 'Water-loss limit (3 % of body mass):' .screen.txt || e2e_fail "$(cat .screen.txt)"
    grep -q '1800 g  (this worker)' .screen.txt || e2e_fail "$(cat .screen.txt)"
    ! grep -q '95 % of workers' .screen.txt || e2e_fail "two limits: $(cat .screen.txt)"
    sed -n '/Cumulated water loss/p' .screen.txt >"$1"
    for _ in 1 2 3 4 5; do e2e_keys space; sleep 0.2; done
    e2e_wait_text 'F10 Quit' 20
}
results_page first.txt

e2e_keys F8
e2e_choose_file ROADWORK
e2e_wait_text 'File : ROADWORK'
e2e_read_screen
! grep -q 'ISO 7933:2023' .screen.txt || e2e_fail "ROADWORK shows the editions of LIGHT"
e2e_keys F8
e2e_choose_file LIGHT
e2e_wait_text 'File : LIGHT'
results_page again.txt
[ -s first.txt ] && cmp -s first.txt again.txt || e2e_fail "LIGHT loaded again gives another page: $(cat first.txt again.txt)"

# F5, answer N: the hand-off names the model and the worker after the
# situation, and the grapher's window shows them under each chart; the
# water-loss chart draws the curve alone, no limit line of either edition.
e2e_keys F5
e2e_wait_text 'Plot which worker' 60
e2e_type "n"
e2e_keys Return
e2e_wait_file QQ.TMP
[ "$(sed -n 4p QQ.TMP)" = $'ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed\r' ] ||
    e2e_fail "QQ.TMP holds $(cat -A QQ.TMP)"
e2e_grapher_window
e2e_wait_chart worker-tre.png
e2e_keys Next Next
e2e_wait_chart worker-loss.png
e2e_keep worker-tre.png worker-loss.png
e2e_back_to_zel

# F11 on it: the plan protects this worker by his one limit and names him.
e2e_plan 1 2
answer=$(tr '\n' ' ' <.screen.txt | tr -s ' ')
[[ $answer == *"keeps the non-acclimatised worker below 38 °C and below 1800 g over 480 min."* ]] || e2e_fail "$(cat .screen.txt)"
[[ $answer == *"ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed."* ]] || e2e_fail "$(cat .screen.txt)"
cp .screen.png worker-plan.png && e2e_keep worker-plan.png
e2e_type "n"
e2e_keys Return
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_wait_exit 0
