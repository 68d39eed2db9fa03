#!/usr/bin/env bash
# Times a real window program under a private Xvfb: from process start to its
# first presented frame (keyecho writes "ready" right after it), its peak
# memory, and the CPU it uses while it waits for keys.
# Usage: bench/platform_start.sh <build folder> [runs]
set -euo pipefail
default_runs=20
source "$(dirname "$0")/timing.sh"

memory=0
for ((i = 0; i < runs; i++)); do
    rm -f ready
    start=$(now_ns)
    "$ZEL_BIN/keyecho" 2>/dev/null &
    pid=$!
    E2E_PIDS+=("$pid")
    until [ -e ready ]; do sleep 0.001; done
    record_run "$start"
    if ((i == runs - 1)); then
        sleep 0.5
        t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
        sleep 5
        t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
        idle=$((t1 - t0))
        memory=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "start to first frame: $(run_summary)"
echo "peak memory: $((memory / 1024)) MB"
echo "CPU while waiting for keys: $idle ticks of $(getconf CLK_TCK) per second over 5 s"
