# What the whole-program timings (*_start.sh) share, sourced with their
# arguments: <build folder> [runs]. Sets build, runs (default: $default_runs)
# and ZEL_BIN, starts a private Xvfb and a working folder with the end-to-end
# harness, and keeps the mean, best and worst of the runs timed.
build=$(cd "${1:?build folder}" && pwd)
runs=${2:-$default_runs}
export ZEL_BIN="$build/bin"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/harness.sh"
e2e_begin

total=0 best=999999 worst=0

# A start time for record_run, in nanoseconds.
now_ns() { date +%s%N; }

# Counts one run from the start time given to now.
record_run() {
    local ms=$((($(now_ns) - $1) / 1000000))
    total=$((total + ms))
    if ((ms < best)); then best=$ms; fi
    if ((ms > worst)); then worst=$ms; fi
}

# "mean M ms, best B ms, worst W ms (N runs)"
run_summary() { echo "mean $((total / runs)) ms, best $best ms, worst $worst ms ($runs runs)"; }
