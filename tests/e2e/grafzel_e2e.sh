# grafzel alone in a real window: a 480-minute run simulated by the real
# zelcalc, the three charts paged with PgDn, a range chosen with F8, a
# hardcopy with F10 F10, and F12 to end with status 0.
source "$E2E_HARNESS"
e2e_begin

# Four sequences of hot and moderate work, non-acclimatised worker.
{
    printf ' 480 ,N\r\n'
    for t in $(seq 1 480); do
        if [ "$t" -le 120 ]; then row=' 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 '
        elif [ "$t" -le 180 ]; then row=' 28 , 1.8 , 28 , .3 , 150 , 0 , 1 , .5 , 0 , 0 '
        elif [ "$t" -le 360 ]; then row=' 38 , 3 , 45 , .5 , 350 , 0 , 2 , .6 , 0 , 0 '
        else row=' 30 , 2 , 30 , .3 , 200 , 0 , 2 , .5 , 0 , 0 '
        fi
        printf ' %d ,%s\r\n' "$t" "$row"
    done
} >ZEL.ASC
"$ZEL_BIN/zelcalc" >/dev/null
[ -s ZEL-N.G57 ] || e2e_fail "zelcalc wrote no minute series"
printf '3,0,1,0\r\n0\r\nEN\r\n' >SETUP.DAT
printf 'ZEL-N.G57, 480 \r\n' >QQ.TMP

# A stand-in print spooler that notes its jobs.
mkdir spool
printf '#!/bin/sh\necho "$@" >> "%s/jobs"\n' "$PWD/spool" >spool/lp
chmod +x spool/lp
export PATH="$PWD/spool:$PATH"

e2e_start grafzel
sleep 1
e2e_screenshot tre.png
e2e_keys Next
sleep 0.5
e2e_screenshot swp.png
e2e_keys Next
sleep 0.5
e2e_screenshot loss.png

# F8, answer 2: value axis 0 .. 3000 in 6, time axis kept.
e2e_keys F8
sleep 0.3
e2e_type "2"
e2e_keys Return
e2e_type "3000"
e2e_keys Return
e2e_type "0"
e2e_keys Return
e2e_type "6"
e2e_keys Return Return Return
sleep 0.3
e2e_screenshot dialog.png
e2e_keys Return
sleep 0.5
e2e_screenshot range.png

# F10 for the grapher, F10 at the kit's prompt: the hardcopy.
e2e_keys F10
sleep 0.5
e2e_keys F10
e2e_wait_file GRAF0001.PDF
e2e_wait_file spool/jobs 'GRAF0001.PDF'
sleep 0.3
e2e_screenshot prompt.png
[ "$(head -c 5 GRAF0001.PDF)" = "%PDF-" ] || e2e_fail "GRAF0001.PDF is no PDF"
e2e_keys space
sleep 0.5
e2e_screenshot back.png
[ -n "${E2E_KEEP:-}" ] && cp tre.png swp.png loss.png dialog.png range.png prompt.png back.png GRAF0001.PDF "$E2E_KEEP"/

# Each page showed another chart; the chosen range changed the water-loss chart.
for pair in "tre swp" "swp loss" "loss range" "range prompt"; do
    set -- $pair
    differ=$(compare -metric AE "$1.png" "$2.png" null: 2>&1 || true)
    [ "${differ%%.*}" -gt 0 ] 2>/dev/null || e2e_fail "$1 and $2 look the same"
done

e2e_keys F12
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.grafzel" ] || e2e_fail "grafzel wrote: $(cat "$E2E_WORK/.stderr.grafzel")"
