#!/usr/bin/env bash
# The include check of the main program's rooms: it passes on main/ as it
# stands, and fails on an include up and on an include circle.
set -u
check="$1" main="$2"
fail=0

if ! out=$("$check" "$main" 2>&1); then
    echo "main/ fails the check:"; echo "$out"; fail=1
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# expect_fault NAME TEXT: the check of $tree fails and says TEXT.
expect_fault() {
    if out=$("$check" "$tree" 2>&1); then
        echo "$1: the check passed"; fail=1
    elif [[ "$out" != *"$2"* ]]; then
        echo "$1: the check said: $out"; fail=1
    fi
}
mkdir -p "$tree"/{model,indices,runs,outputs,batch,screens}
echo '#include "model/a.h"' > "$tree/indices/b.h"
echo '#include "indices/b.h"' > "$tree/model/a.cpp"
expect_fault "include up" "model/a.cpp: includes indices/b.h up"

rm "$tree/model/a.cpp"
echo '#include "indices/c.h"' > "$tree/indices/b.cpp"
echo '#include "indices/b.h"' > "$tree/indices/c.h"
expect_fault "circle" "include circle: indices/"

rm "$tree"/indices/*
echo '#include "model/a.h"' > "$tree/loose.h"
expect_fault "flat module" "flat in main/"

exit $fail
