#!/usr/bin/env bash
# Times the real zel --report, without a display, on 200 situations of 480
# minutes each (4 sequences of 120 minutes), every report file included: on
# all the cores the machine gives it, then on one core (taskset). Prints the
# best of the runs of each as the time per situation; goal on all cores:
# under 10 ms a situation.
# Usage: bench/batch_report.sh <build folder> [runs]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
runs=${2:-5}
zel="$build/bin/zel"
[ -x "$zel" ] || { echo "no $zel: build first" >&2; exit 1; }
situations=200

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
{
    printf 'Batch benchmark: pouring, rest, fettling, rest\r\n 4 , 0 \r\n'
    printf ' 1 , 120 , 38 , 53.3 , 30 , .5 , 350 , 0 , 2 , .8 , 70 , 23.8 , 2 \r\n'
    printf ' 2 , 120 , 24 , 24 , 50 , .15 , 120 , 0 , 1 , .8 , 24 , 17.2 , 1.5 \r\n'
    printf ' 3 , 120 , 32 , 36.7 , 38 , .8 , 400 , 0 , 2 , .8 , 45 , 21.2 , 1.8 \r\n'
    printf ' 4 , 120 , 24 , 24 , 50 , .15 , 120 , 0 , 1 , .8 , 24 , 17.2 , 1.5 \r\n'
} >S001.SUR
for i in $(seq 2 "$situations"); do cp S001.SUR "$(printf 'S%03d.SUR' "$i")"; done

# best_us COMMAND...: the best wall time of $runs runs of the batch, in
# microseconds, each from a folder without reports.
best_us() {
    local best=0 t0 t1
    for _ in $(seq 1 "$runs"); do
        rm -f OUTPUT.PRN ./*.PDF ./*.CSV
        t0=${EPOCHREALTIME/./}
        env -u DISPLAY -u WAYLAND_DISPLAY "$@" --report S*.SUR
        t1=${EPOCHREALTIME/./}
        if ((best == 0 || t1 - t0 < best)); then best=$((t1 - t0)); fi
    done
    echo "$best"
}
per_situation() { awk -v us="$1" -v n="$situations" 'BEGIN { printf "%.2f ms a situation (%.2f s in all)", us / n / 1000, us / 1e6 }'; }

all=$(best_us "$zel")
echo "zel --report, $situations situations of 480 minutes, $(nproc) cores: $(per_situation "$all") (goal < 10 ms; best of $runs)"
one=$(best_us taskset -c 0 "$zel")
echo "zel --report, the same on one core: $(per_situation "$one") (best of $runs)"
