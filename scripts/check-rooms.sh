#!/usr/bin/env bash
# The rooms of the main program and the one way its includes run:
#   screens -> batch -> outputs -> runs -> import -> indices -> model
# A file includes modules of its own room or of rooms to the right of it,
# never one to the left; no include circle runs between modules (a header
# and its source file counted as one module); no module lies flat in main/
# beside main.cpp. Prints each fault and exits 1 on any.
# Usage: scripts/check-rooms.sh [MAIN_FOLDER]   (default: main/ of the repo)
set -euo pipefail

main="${1:-$(cd "$(dirname "$0")/.." && pwd)/main}"
rooms="screens batch outputs runs import indices model"

cd "$main"
shopt -s nullglob
flat=()
for f in *.h *.cpp; do
    [ "$f" = main.cpp ] || flat+=("$f")
done

# One line per include of a module of main/: "from-module to-module file".
edges=$(for room in $rooms; do
    for f in "$room"/*.h "$room"/*.cpp; do
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-zA-Z]*\/[^"]*\)\.h".*/\1/p' "$f" |
            while read -r to; do
                [ -d "${to%%/*}" ] || continue  # a folder of common/ (exchange/...)
                echo "${f%.*} $to $f"
            done
    done
done)

printf '%s\n' "$edges" | awk -v rooms="$rooms" -v flat="${flat[*]:-}" '
BEGIN {
    n = split(rooms, order, " ")
    for (i = 1; i <= n; i++) rank[order[i]] = n - i
    faults = 0
    if (flat != "") { print "flat in main/ (a module belongs in a room): " flat; faults++ }
}
NF == 3 {
    split($1, a, "/"); split($2, b, "/")
    if (!(b[1] in rank)) { print $3 ": includes " $2 ".h of no room"; faults++; next }
    if (rank[b[1]] > rank[a[1]]) { print $3 ": includes " $2 ".h up, from " a[1] "/ into " b[1] "/"; faults++ }
    if ($1 != $2 && !(($1, $2) in edge)) { edge[$1, $2] = 1; out[$1] = out[$1] " " $2 }
    node[$1] = 1; node[$2] = 1
}
# Depth-first search; a module met again while on the path closes a circle.
function visit(m,    k, c, next_, i, path) {
    state[m] = 1; stack[++depth] = m
    k = split(out[m], next_, " ")
    for (i = 1; i <= k; i++) {
        c = next_[i]
        if (state[c] == 1) {
            path = c
            for (j = depth; j >= 1 && stack[j] != c; j--) path = stack[j] " -> " path
            print "include circle: " c " -> " path
            faults++
        } else if (state[c] == 0) visit(c)
    }
    depth--; state[m] = 2
}
END {
    for (m in node) if (state[m] == 0) visit(m)
    exit faults > 0
}'
