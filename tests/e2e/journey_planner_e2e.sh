# The work-rest planner on an example: road works in the sun with a rest in
# the shade. F11 with the defaults (480-minute shift, 60-minute cycles, the
# non-acclimatised worker); the answer with its margins on screen; the plan
# taken as the situation, simulated with F4 (16 results pages, no limit
# reached) and saved with F9.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE/examples/ROADWORK.SUR" .
e2e_start_entry
grep -q 'F11 Plan' .screen.txt || e2e_fail "F11 not in the key help: $(cat .screen.txt)"

e2e_keys F8
e2e_wait_text '^ 1   : ROADWORK'
e2e_type "1"
e2e_keys Return
e2e_wait_text 'Road works in the sun'

# F11: work sequence 1, rest sequence 2, Enter for the three defaults.
e2e_plan 1 2
answer=$(tr '\n' ' ' <.screen.txt | tr -s ' ')
[[ $answer =~ Work\ ([0-9]+)\ min,\ rest\ ([0-9]+)\ min\ per\ 60-minute\ cycle\ keeps\ the\ non-acclimatised\ worker\ below\ 38\ .C\ and\ below\ 3750\ g\ over\ 480\ min\. ]] ||
    e2e_fail "no plan on the screen: $(cat .screen.txt)"
work=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
[ $((work + rest)) -eq 60 ] && [ "$work" -gt 0 ] && [ "$rest" -gt 0 ] || e2e_fail "work $work, rest $rest"
[[ $answer =~ Non-acclimatised:\ highest\ rectal\ temperature\ 3[67]\.[0-9]+\ .C,\ water\ loss\ at\ the\ end\ [0-9]+\ g ]] ||
    e2e_fail "no margins: $(cat .screen.txt)"
cp .screen.png planner-answer.png && e2e_keep planner-answer.png

e2e_answer_yes 'Take this plan'
e2e_wait_text "Plan: work $work, rest $rest min per 60 min"
e2e_wait_text 'F10 Quit'

# F4 on the plan: both runs over the 480 minutes, one page per sequence.
e2e_keys F4
for q in $(seq 1 16); do
    e2e_wait_text "^~equence $q of 16" 20
    # No limit is reached by the non-acclimatised worker: each of his three
    # durations reads "below the limit".
    [ "$(grep -c 'Unaccl.: below the limit' .screen.txt)" -eq 3 ] || e2e_fail "page $q: $(cat .screen.txt)"
    e2e_keys space
done
e2e_wait_text 'F10 Quit'
head -n 1 ZEL.ASC | grep -q '^ 480 ,Y' || e2e_fail "ZEL.ASC: $(head -n 1 ZEL.ASC)"

# F9: the plan in a file of its own, the example unchanged.
e2e_keys F9
e2e_wait_text 'Save the situation'
e2e_type "PLAN"
e2e_keys Return
e2e_wait_file PLAN.SUR 'Plan: work'
[ "$(sed -n 2p PLAN.SUR | tr -d '\r')" = " 16 , 0 " ] || e2e_fail "PLAN.SUR: $(sed -n 2p PLAN.SUR)"
[ "$(sed -n 3p PLAN.SUR | tr -d '\r')" = " 1 , $work , 32 , 45 , 40 , 1.5 , 300 , 0 , 2 , .6 , 73 , 21.7 , 1.901 " ] ||
    e2e_fail "PLAN.SUR line 3: $(sed -n 3p PLAN.SUR)"
[ "$(sed -n 18p PLAN.SUR | tr -d '\r')" = " 16 , $rest , 31 , 33 , 42 , 1.5 , 120 , 0 , 1 , .6 , 38.4 , 21.3 , 1.886 " ] ||
    e2e_fail "PLAN.SUR line 18: $(sed -n 18p PLAN.SUR)"
cmp -s ROADWORK.SUR "$ZEL_SOURCE/examples/ROADWORK.SUR" || e2e_fail "ROADWORK.SUR changed"

e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
