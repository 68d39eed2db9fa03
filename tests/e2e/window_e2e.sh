# Where the windows open on a 1024 x 768 screen: zel, with a 32-pixel panel
# at the top (the usable area the desktop announces), at the largest 4:3
# size that fits below it, centred; grafzel, on a desktop
# whose usable area is smaller than 640 x 480, at 640 x 480 in its corner.
export E2E_SCREEN=1024x768x24
source "$E2E_HARNESS"
e2e_begin

# usable X Y W H: the usable area a desktop announces.
usable() { xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "$1, $2, $3, $4"; }

# window_is X Y W H: the program's window (its inside) stands there.
window_is() {
    local info x y w h
    info=$(xwininfo -id "$E2E_WINDOW")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    [ "$x $y $w $h" = "$1 $2 $3 $4" ] || e2e_fail "the window is ${w}x$h at $x,$y, expected ${3}x$4 at $1,$2"
}

usable 0 32 1024 736
e2e_start zel
window_is 22 32 980 735
e2e_keys space Escape F10
e2e_wait_exit 0

usable 0 0 600 400
{
    printf ' 60 ,N\r\n'
    for t in $(seq 1 60); do printf ' %d , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n' "$t"; done
} >ZEL.ASC
"$ZEL_BIN/zelcalc" >/dev/null
printf 'ZEL-N.G57, 60 \r\n' >QQ.TMP
e2e_start grafzel
window_is 0 0 640 480
e2e_keys F12
e2e_wait_exit 0
