#!/usr/bin/env bash
# Times the engine's minute step over a 480-minute shift (Google Benchmark,
# in process, series formatting left out) beside jsthermalcomfort's phs on
# the same ISO 7933 case, in one run. Needs node and npm; the package comes
# from the npm registry into the build folder, which git ignores. Without
# node, npm or the package it says so and skips.
# Usage: bench/phs_compare.sh <build folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
bench="$build/bin/engine_bench"
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 1; }

if ! command -v node > /dev/null || ! command -v npm > /dev/null; then
  echo "phs comparison skipped: node and npm are not installed"
  exit 0
fi
peer="$build/phs-peer"
if [ ! -d "$peer/node_modules/jsthermalcomfort" ]; then
  mkdir -p "$peer"
  if ! npm install --prefix "$peer" --no-save --no-audit --no-fund --silent jsthermalcomfort@0.0.2 > /dev/null 2>&1; then
    echo "phs comparison skipped: jsthermalcomfort could not be installed from the npm registry"
    exit 0
  fi
fi

# Our best of 9 repetitions, in microseconds.
ours=$("$bench" --benchmark_filter='^BM_MinuteStep480Minutes$' --benchmark_repetitions=9 \
         --benchmark_format=csv 2> /dev/null |
       awk -F, '$1 == "\"BM_MinuteStep480Minutes\"" { t = $3 + 0; if (best == "" || t < best) best = t }
                END { print best }')
read -r theirs tre sweat < <(node "$root/bench/phs_peer.mjs" "$peer")
echo "ISO 7933 Annex F case 1, 480 minutes, in process (best of several rounds):"
echo "  zelcalc minute step:    ${ours} us"
echo "  jsthermalcomfort phs:   ${theirs} us (its Tre ${tre} C, sweat loss ${sweat} g)"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "  ratio: %.1f times faster (goal >= 2.5)\n", b / a }'
