#!/usr/bin/env bash
# Times what F5 does up to the first chart on the screen, with the real
# programs under a private Xvfb: both engine runs of a 480-minute situation
# (zelcalc with flag N, then Y), the hand-off file, and grafzel from its start
# until its window shows the chart (polled with window dumps of about 40 ms
# each, so the figure includes up to one dump's time).
# Usage: bench/grafzel_start.sh <build folder> [runs]
set -euo pipefail
default_runs=10
source "$(dirname "$0")/timing.sh"
printf '3,0,1,0\r\n0\r\nEN\r\n' >SETUP.DAT

# The work-sequence files the main program writes for the two runs.
for flag in N Y; do
    {
        printf ' 480 ,%s\r\n' "$flag"
        for t in $(seq 1 480); do
            if [ "$t" -le 240 ]; then printf ' %d , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n' "$t"
            else printf ' %d , 30 , 2 , 30 , .3 , 200 , 0 , 2 , .5 , 0 , 0 \r\n' "$t"
            fi
        done
    } >"work-$flag.asc"
done

# The text screen before the first chart is black: count the bytes that are not.
chart_shown() {
    local lit
    lit=$(xwd -id "$1" -silent 2>/dev/null | tail -c +5000 | tr -d '\0' | wc -c)
    [ "$lit" -gt 10000 ]
}

for ((i = 0; i < runs; i++)); do
    start=$(now_ns)
    cp work-N.asc ZEL.ASC && "$ZEL_BIN/zelcalc" >/dev/null
    cp work-Y.asc ZEL.ASC && "$ZEL_BIN/zelcalc" >/dev/null
    printf 'ZEL-N.G57, 480 \r\n' >QQ.TMP
    "$ZEL_BIN/grafzel" 2>/dev/null &
    pid=$!
    E2E_PIDS+=("$pid")
    until window=$(xdotool search --onlyvisible --name '^grafzel$' 2>/dev/null); do :; done
    window=${window%%$'\n'*}
    until chart_shown "$window"; do :; done
    record_run "$start"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "F5 to first chart: $(run_summary)"
