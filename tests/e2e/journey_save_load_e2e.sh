# F9 then F8 of the same situation: two sequences typed in SI units and
# saved under a new name beside an example (the file's bytes are the values
# shown on the screen); the situation in memory then changed; loaded back by
# its number in the list, both sequences show as saved. Started again in
# imperial units, zel loads the same file and shows it converted.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE/examples/OFFICE.SUR" .
e2e_start_entry

# sequence_line: the situation-file line of the sequence on the screen
# (without its CR LF): the 13 values in print form (all of them positive
# here) separated by ",".
sequence_line() {
    local i text line=""
    for i in $(seq 0 12); do
        text=$(e2e_field_text "$i")
        case $i in
            8) case $text in Standing) text=2 ;; Seated) text=1 ;; *) e2e_fail "posture $text" ;; esac ;;
        esac
        [ -n "$text" ] || e2e_fail "field $i shows nothing"
        line+="${line:+,} $text "
    done
    printf '%s' "$line"
}

e2e_keys F7
e2e_wait_text 'New title'
e2e_type "Save and load journey"
e2e_keys Return
e2e_wait_text 'Save and load journey'
e2e_type_sequence 45 33 38 35 .4 260 .7
e2e_wait_field 9 .7
line1=$(sequence_line)
e2e_keys Next
e2e_wait_text '~ Seated   ~'
e2e_type_sequence 30 28 31 50 .2 150 .6
e2e_wait_field 9 .6
line2=$(sequence_line)
[ "$(e2e_field_text 3)" = 31 ] || e2e_fail "the globe temperature typed is not shown: $(e2e_field_text 3)"

# F9: the list shows the example; the new name saves both sequences.
e2e_keys F9
e2e_wait_text 'Save under the name'
grep -qE '^ 1   : OFFICE$' .screen.txt || e2e_fail "the save list does not show OFFICE"
e2e_type "SAVELOAD"
e2e_keys Return
e2e_wait_text 'File : SAVELOAD'
e2e_wait_file SAVELOAD.SUR
printf 'Save and load journey\r\n 2 , 0 \r\n%s\r\n%s\r\n' "$line1" "$line2" >expected.SUR
cmp -s expected.SUR SAVELOAD.SUR || e2e_fail "SAVELOAD.SUR holds
$(cat -A SAVELOAD.SUR)
expected
$(cat -A expected.SUR)"
[ ! -e SUR.TMP ] && [ ! -e SUR.Tmp ] || e2e_fail "a listing file stayed behind"
saved=$(cat SAVELOAD.SUR | od -c)

# The situation in memory changes: another title, another duration.
e2e_keys F7
e2e_wait_text 'New title'
e2e_type "Changed in memory"
e2e_keys Return
e2e_wait_text 'Changed in memory'
e2e_keys Home
e2e_type "99"
e2e_keys F2
e2e_wait_field 1 99

# F8: the file is chosen by its number in the list.
e2e_keys F8
e2e_answer_yes 'Situation not saved\. Load another anyway\? \(Y/N\)'
e2e_choose_file SAVELOAD
e2e_wait_text 'File : SAVELOAD'
grep -q 'Save and load journey' .screen.txt || e2e_fail "the loaded title is not shown"
cp .screen.png save-load-reloaded.png
[ "$(sequence_line)" = "$line1" ] || e2e_fail "sequence 1 after loading: $(sequence_line), saved $line1"
e2e_keys Next
e2e_wait_field 0 2
[ "$(sequence_line)" = "$line2" ] || e2e_fail "sequence 2 after loading: $(sequence_line), saved $line2"
[ "$(od -c SAVELOAD.SUR)" = "$saved" ] || e2e_fail "loading changed the file"
# The indices of the reloaded sequence 2.
e2e_keys F3
e2e_wait_text 'PMV = ?-?[.0-9]+ +PPD = +[0-9]+ % +WBGT = +[.0-9]+'
cp .screen.png save-load-indices.png
e2e_keys space
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_wait_exit 0

# In imperial units the same file shows converted: 45 min, 33 °C as 91.4 °F,
# .4 m/s as 79 fpm, 260 W as 45.6 Btu/h ft² (per area of 1.8 m²).
printf '3,0,1,177\r\n1\r\nEN\r\n' >SETUP.DAT
e2e_start_entry
e2e_keys F8
e2e_choose_file SAVELOAD
e2e_wait_text 'File : SAVELOAD'
for expected in "1 45" "2 91.4" "5 79" "6 45.6" "9 .7"; do
    set -- $expected
    [ "$(e2e_field_text "$1")" = "$2" ] || e2e_fail "imperial field $1 shows $(e2e_field_text "$1"), not $2"
done
e2e_keep save-load-reloaded.png save-load-indices.png
e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
