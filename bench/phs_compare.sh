#!/usr/bin/env bash
# Times the engine's minute step over 480-minute shifts (Google Benchmark, in
# process, series formatting left out) in both editions: ISO 7933 Annex F
# case 1, and the nine hot shifts of the 2004 Annex F one after the other;
# beside them jsthermalcomfort's phs on case 1, in the same run, and the
# figures of pythermalcomfort's numba kernel (which needs a Python registry
# this machine does not reach: 103 us on case 1, 114 us a shift on hot
# situations, as measured elsewhere). jsthermalcomfort needs node and npm; the
# package comes from the npm registry into the build folder, which git
# ignores. Without node, npm or the package it says so and skips it.
# Usage: bench/phs_compare.sh <build folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
bench="$build/bin/engine_bench"
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 1; }

# The best of 9 repetitions of a benchmark, in microseconds a shift.
best_us() {
  "$bench" --benchmark_filter="^$1\$" --benchmark_repetitions=9 --benchmark_format=csv 2> /dev/null |
    awk -F, -v name="\"$1\"" -v shifts="$2" '$1 == name { t = $3 / shifts; if (best == "" || t < best) best = t }
                                            END { printf "%.1f", best }'
}
ours=$(best_us BM_MinuteStep480Minutes 1)
ours2023=$(best_us BM_MinuteStep480Minutes2023 1)
spread=$(best_us BM_MinuteStepAnnexFShifts 9)
spread2023=$(best_us BM_MinuteStepAnnexFShifts2023 9)
echo "ISO 7933 minute step over 480-minute shifts, in process (best of 9), 2004 / 2023 edition:"
echo "  Annex F case 1:           ${ours} / ${ours2023} us (pythermalcomfort's numba kernel: 103 us)"
echo "  the nine 2004 Annex F:    ${spread} / ${spread2023} us a shift (numba kernel on hot shifts: 114 us)"

if ! command -v node > /dev/null || ! command -v npm > /dev/null; then
  echo "jsthermalcomfort comparison skipped: node and npm are not installed"
  exit 0
fi
peer="$build/phs-peer"
if [ ! -d "$peer/node_modules/jsthermalcomfort" ]; then
  mkdir -p "$peer"
  if ! npm install --prefix "$peer" --no-save --no-audit --no-fund --silent jsthermalcomfort@0.0.2 > /dev/null 2>&1; then
    echo "jsthermalcomfort comparison skipped: it could not be installed from the npm registry"
    exit 0
  fi
fi
read -r theirs tre sweat < <(node "$root/bench/phs_peer.mjs" "$peer")
echo "  jsthermalcomfort phs, case 1: ${theirs} us (its Tre ${tre} C, sweat loss ${sweat} g)"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "  ratio: %.1f times faster (goal >= 2.5)\n", b / a }'
