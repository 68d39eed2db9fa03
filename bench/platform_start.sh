#!/usr/bin/env bash
# Times a real window program under a private Xvfb: from process start to its
# first presented frame (keyecho writes "ready" right after it), its peak
# memory, and the CPU it uses while it waits for keys.
# Usage: bench/platform_start.sh <build folder> [runs]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
runs=${2:-20}
export ZEL_BIN="$build/bin"
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin

total=0 best=999999 worst=0 memory=0
for ((i = 0; i < runs; i++)); do
    rm -f ready
    start=$(date +%s%N)
    "$ZEL_BIN/keyecho" 2>/dev/null &
    pid=$!
    E2E_PIDS+=("$pid")
    until [ -e ready ]; do sleep 0.001; done
    ms=$((($(date +%s%N) - start) / 1000000))
    total=$((total + ms))
    ((ms < best)) && best=$ms
    ((ms > worst)) && worst=$ms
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
echo "start to first frame: mean $((total / runs)) ms, best $best ms, worst $worst ms ($runs runs)"
echo "peak memory: $((memory / 1024)) MB"
echo "CPU while waiting for keys: $idle ticks of $(getconf CLK_TCK) per second over 5 s"
