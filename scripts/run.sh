#!/usr/bin/env bash
# Prepares the working folder run/ at the top of the source tree and starts
# zel there in its window. The setup file, the label and help texts and the
# example situations are copied from the build; a file the folder already
# holds (in any letter case) is the user's and is left as it is.
#
#   scripts/run.sh BUILD-DIR
set -euo pipefail

build=${1:?usage: scripts/run.sh BUILD-DIR}
build=$(cd "$build" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
work="$root/run"

[ -x "$build/bin/zel" ] || { echo "no $build/bin/zel: build the project first" >&2; exit 1; }
mkdir -p "$work"

# Copies FILE into the working folder unless a file of that name, whatever
# its case, is there already.
offer() {
    local file=$1 name
    name=$(basename "$file")
    if [ -z "$(find "$work" -maxdepth 1 -iname "$name" -print -quit)" ]; then
        cp "$file" "$work/$name"
    fi
}

shopt -s nullglob nocaseglob
for file in "$build"/share/zel/SETUP.DAT "$build"/share/zel/nom.* "$build"/share/zel/AIDE*.* "$build"/share/zel/examples/*.SUR; do
    [ -f "$file" ] && offer "$file"
done

cd "$work"
exec "$build/bin/zel"
