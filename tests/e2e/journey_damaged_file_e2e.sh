# Damaged situation files loaded with F8: one that ends before its announced
# sequences, one with text where a number belongs, one announcing 25
# sequences. Each gives a message naming the file, and the situation typed
# before (two sequences and a title) stays as it was: the screen shows it,
# and saving it afterwards gives the same bytes as saving it before.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/tests/e2e/fixtures/{ENDSEARLY,TEXTNUM,TOOMANY}.SUR .
e2e_start_entry

e2e_keys F7
e2e_wait_text 'New title'
e2e_type "Kept through damaged files"
e2e_keys Return
e2e_wait_text 'Kept through damaged files'
e2e_type "50"; e2e_keys Right
e2e_type "31"; e2e_keys F2 Next
e2e_wait_text '~ Seated   ~'
e2e_keys Home
e2e_type "20"; e2e_keys Right
e2e_type "27"; e2e_keys F2 Right
e2e_type "27"; e2e_keys Right
e2e_type "45"; e2e_keys Right
e2e_type ".2"; e2e_keys Right
e2e_type "180"; e2e_keys Home F2
e2e_wait_text '~   180    ~'
entry=$(cat .screen.txt)

# save_as NAME: F9 under that name.
save_as() {
    e2e_keys F9
    e2e_wait_text 'Save under the name'
    e2e_type "$1"
    e2e_keys Return
    e2e_wait_text "File : $1"
    e2e_wait_file "$1.SUR"
}
save_as BEFORE
# The screen as it stands after the save (its file label changed).
e2e_wait_text 'F10 Quit'
entry=$(cat .screen.txt)

for damaged in "ENDSEARLY|Input past end of file: ENDSEARLY.SUR" \
               "TEXTNUM|TEXTNUM.SUR" \
               "TOOMANY|More than 20 sequences: TOOMANY"; do
    name=${damaged%%|*} message=${damaged#*|}
    e2e_keys F8
    e2e_choose_file "$name"
    e2e_wait_text "$message"
    cp .screen.png "damaged-$name.png"
    # Everything but the status line with the message is as before.
    now=$(cat .screen.txt)
    [ "$(sed '26d' <<<"$now")" = "$(sed '26d' <<<"$entry")" ] ||
        e2e_fail "loading $name changed the screen: $(diff <(sed '26d' <<<"$entry") <(sed '26d' <<<"$now"))"
    e2e_keys Prior
    e2e_wait_text '~ Standing ~'
    e2e_keys Next
    e2e_wait_text '~   180    ~'
done

# The situation saved again: the same bytes as before the damaged files.
save_as AFTER
[ "$(od -c AFTER.SUR)" = "$(od -c BEFORE.SUR)" ] || e2e_fail "the situation changed:
$(diff <(cat -A BEFORE.SUR) <(cat -A AFTER.SUR))"
# The damaged files are left as they were.
for name in ENDSEARLY TEXTNUM TOOMANY; do
    cmp -s "$name.SUR" "$ZEL_SOURCE/tests/e2e/fixtures/$name.SUR" || e2e_fail "$name.SUR was changed"
done

e2e_keep damaged-ENDSEARLY.png
e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
