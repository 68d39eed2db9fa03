#!/usr/bin/env bash
# Times the real zel under a private Xvfb: from process start until it has
# shown its window, the introduction and its help page, painted the
# data-entry screen and ended on F10 (the keys are sent as soon as the window
# exists, so this bounds start to first painted data-entry screen from above).
# Usage: bench/zel_start.sh <build folder> [runs]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
runs=${2:-10}
export ZEL_BIN="$build/bin"
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

total=0 best=999999 worst=0
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$ZEL_BIN/zel" 2>/dev/null &
    pid=$!
    E2E_PIDS+=("$pid")
    window=""
    until [ -n "$window" ]; do
        window=$(xdotool search --onlyvisible --name '^zel$' 2>/dev/null | head -n 1 || true)
    done
    xdotool windowfocus --sync "$window"
    xdotool key space Escape F10
    wait "$pid"
    ms=$((($(date +%s%N) - start) / 1000000))
    total=$((total + ms))
    ((ms < best)) && best=$ms
    ((ms > worst)) && worst=$ms
done
echo "zel start to F10 end, through the first data-entry screen: mean $((total / runs)) ms, best $best ms, worst $worst ms ($runs runs)"
