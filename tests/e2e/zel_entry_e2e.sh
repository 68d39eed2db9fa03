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
e2e_keys Right
sleep 1
e2e_screenshot entry.png
e2e_keys F3
sleep 1
e2e_screenshot indices.png
[ -n "${E2E_KEEP:-}" ] && cp entry.png indices.png "$E2E_KEEP"/

# The window shows the canvas, and F3 changed what it shows.
[ "$(identify -format '%wx%h' indices.png)" = "1280x960" ] || e2e_fail "window is $(identify -format '%wx%h' indices.png)"
differ=$(compare -metric AE entry.png indices.png null: 2>&1 || true)
[ "${differ%%.*}" -gt 0 ] 2>/dev/null || e2e_fail "F3 left the screen unchanged"

# A key leaves the indices; F10 ends the program.
e2e_keys space F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
