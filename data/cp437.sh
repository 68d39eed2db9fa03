#!/bin/sh
# Converts one text edited as UTF-8 with LF line ends into the form the
# programs read: code page 437 with CR LF line ends. Fails, leaving no
# output, when a character has no code page 437 form.
set -eu
in="$1"
out="$2"
tmp="$out.tmp"
if ! iconv -f UTF-8 -t CP437 "$in" > "$tmp"; then
    rm -f "$tmp"
    echo "$in: a character has no code page 437 form" >&2
    exit 1
fi
sed 's/\r*$/\r/' "$tmp" > "$out"
rm -f "$tmp"
