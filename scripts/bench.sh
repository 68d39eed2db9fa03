#!/usr/bin/env bash
# Times the whole zelcalc process on a 1000-minute hot work sequence, in
# both editions, against cp of its two output files (both as whole
# processes, median of several runs), reports zelcalc's peak memory, then
# runs the Google benchmarks, the engine beside jsthermalcomfort's phs, the
# check of the engine's fourth power over every float, and times the window
# programs from start to their first screen.
# Usage: scripts/bench.sh <build folder> [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
zelcalc="$build/bin/zelcalc"
[ -x "$zelcalc" ] || { echo "no $zelcalc: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir copies
{
  printf ' 1000 ,N\r\n'
  for m in $(seq 1 1000); do printf ' %d , 40 , 3 , 45 , .3 , 581.3616 , 0 , 2 , .5 , 0 , 0 \r\n' "$m"; done
} > ZEL.ASC

# Median wall time in microseconds of a command run $runs times (bash's own
# clock, so that no extra process is timed).
median_us() {
  local times=()
  for _ in $(seq 1 "$runs"); do
    local t0 t1
    t0=${EPOCHREALTIME/./}
    "$@" > /dev/null
    t1=${EPOCHREALTIME/./}
    times+=($(( t1 - t0 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

"$zelcalc"
engine=$(median_us "$zelcalc")
engine2023=$(median_us "$zelcalc" --edition 2023)
"$zelcalc"
copy=$(median_us cp ZEL-N.G57 ZEL-N.ASC copies/)
echo "zelcalc, 1000 minutes: ${engine} us, with --edition 2023: ${engine2023} us (medians of $runs)"
echo "cp of its two outputs ($(stat -c %s ZEL-N.G57) + $(stat -c %s ZEL-N.ASC) bytes): ${copy} us"
awk -v a="$engine" -v b="$copy" 'BEGIN { printf "ratio: %.2f (goal <= 1.5)\n", a / b }'
awk -v a="$engine" -v b="$engine2023" 'BEGIN { printf "editions: 2023 / 2004 = %.2f (goal within 10 %%)\n", b / a }'
if [ -x /usr/bin/time ]; then
  peak=$(/usr/bin/time -v "$zelcalc" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
  echo "zelcalc peak memory: ${peak} kB (goal <= 8192)"
fi

# The Google benchmarks of the engine, the main program and the grapher.
cd "$build/bin"
for bench in engine_bench ui_bench runs_bench planner_bench import_bench grapher_bench; do
  "./$bench"
done
# The engine's minute step beside a peer implementation of the model.
"$root/bench/phs_compare.sh" "$build"
# The proof that the engine's fourth power is the library's pow, bit for bit.
./fourth_power_check
# Window programs need a display: a private virtual one.
xvfb-run -a ./platform_bench
cd "$work"

# Whole programs under a private Xvfb.
"$root/bench/platform_start.sh" "$build"
"$root/bench/zel_start.sh" "$build"
"$root/bench/grafzel_start.sh" "$build"
# The batch reports, whole, without a display.
"$root/bench/batch_report.sh" "$build"
