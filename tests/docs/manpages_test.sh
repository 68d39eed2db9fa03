# manpages_test.sh BIN-FOLDER PAGE.1...: each page renders with man -l
# without a warning; the rendering names the program, the suite's version
# that --version prints, every option of its --help, and the exit statuses
# 0, 1 and 2.
set -euo pipefail
bin=$1
shift
fail() {
    echo "manpages: $*" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-man.XXXXXX")
trap 'rm -rf "$work"' EXIT

for page in "$@"; do
    program=$(basename "$page" .1)
    MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/text" 2>"$work/err" || fail "man -l $page failed: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "man -l $page warns: $(cat "$work/err")"
    text=$(cat "$work/text")
    grep -q "^NAME" <<<"$text" || fail "$program(1) has no NAME section"
    grep -qE "^ +$program +- " <<<"$text" || fail "$program(1) does not name $program"
    version=$("$bin/$program" --version)
    grep -qF "zel ${version##* }" <<<"$text" || fail "$program(1) does not say zel ${version##* }"
    for option in $("$bin/$program" --help | sed -n '/^Options:$/,/^$/s/^  \(-[^ ]*\).*/\1/p'); do
        grep -qF -- "$option" <<<"$text" || fail "$program(1) does not explain $option"
    done
    for status in 0 1 2; do
        sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$text" | grep -E "^ +$status\b" >/dev/null ||
            fail "$program(1) gives no exit status $status"
    done
done
