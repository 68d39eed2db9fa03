#!/usr/bin/env bash
# Times the real zel under a private Xvfb: from process start until it has
# shown its window, the introduction and its help page, painted the
# data-entry screen and ended on F10 (the keys are sent as soon as the window
# exists, so this bounds start to first painted data-entry screen from above).
# Usage: bench/zel_start.sh <build folder> [runs]
set -euo pipefail
default_runs=10
source "$(dirname "$0")/timing.sh"
printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT

for ((i = 0; i < runs; i++)); do
    start=$(now_ns)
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
    record_run "$start"
done
echo "zel start to F10 end, through the first data-entry screen: $(run_summary)"
