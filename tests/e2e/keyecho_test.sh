# The real window delivers the keys the programs rely on, with their codes,
# shows what was typed, and closes through the program's quit key.
source "$E2E_HARNESS"
e2e_begin

e2e_start keyecho
e2e_wait_file ready
e2e_type "+-0123456789."
e2e_keys F1 F12 Next Prior Up Down Left Right Home End BackSpace Delete Escape Return
# Typed while the program is busy (held here), so that it reads them late.
kill -STOP "$E2E_PROGRAM_PID"
e2e_type "é°"
sleep 0.3
kill -CONT "$E2E_PROGRAM_PID"
# A console question in the window: a second value is refused, Backspace edits.
e2e_keys F2
e2e_type "12,5"
e2e_keys Return
e2e_type "3.59"
e2e_keys BackSpace
e2e_type "7"
e2e_keys Return
e2e_wait_file keys.txt '^answer'
e2e_keys F9
e2e_wait_file screen.png

expected="char 43
char 45
char 48
char 49
char 50
char 51
char 52
char 53
char 54
char 55
char 56
char 57
char 46
ext 59
ext 134
ext 81
ext 73
ext 72
ext 80
ext 75
ext 77
ext 71
ext 79
char 8
ext 83
char 27
char 13
char 130
char 248
ext 60
answer 3.57
ext 67"
[ "$(cat keys.txt)" = "$expected" ] || e2e_fail "keys.txt holds:
$(cat keys.txt)"

e2e_screenshot shot.png
e2e_same_picture shot.png screen.png

# Closing the window sends F10, which ends keyecho.
e2e_close_window
e2e_wait_exit 0
[ "$(tail -n 1 keys.txt)" = "ext 68" ] || e2e_fail "closing sent $(tail -n 1 keys.txt)"
