#!/usr/bin/env bash
# The checks CI runs after `make test`:
#
# 1. The whole test suite, end-to-end tests included, built with
#    AddressSanitizer and UndefinedBehaviorSanitizer (GCC) and warnings as
#    errors. Every sanitizer report fails: the test that meets it, and also a
#    report of a program that a test starts and whose failure the caller
#    passes over (the reports go to log files, which must stay empty).
# 2. The libFuzzer targets built with clang (tests/fuzz), warnings as errors:
#    each replays its committed seed corpus, then runs a fixed number of
#    fuzzed inputs from a fixed seed, so a run is repeatable. A crash, a hang,
#    a leak or any sanitizer report fails; the input that caused it is kept in
#    the target's work folder and printed in base64.
# 3. The bare machine (scripts/bare-machine.sh): the README's ./start and
#    ./test in a minimal Debian chroot, and the Debian package installed,
#    used and removed in another.
#
# The clang toolchain and debootstrap are installed first (scripts/deps.sh extra).
# ASAN_BUILD and FUZZ_BUILD name the build folders (build-asan, build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh extra
root=$PWD
asan_build=${ASAN_BUILD:-build-asan}
fuzz_build=${FUZZ_BUILD:-build-fuzz}
jobs=$(nproc)

# Fuzzed inputs per target, about half a minute of one core each (the
# help viewer and the grapher draw every input and are the slowest).
fuzz_runs() {
    case $1 in
        listinput | situation) echo 150000 ;;
        setup | handoff | labels | results) echo 50000 ;;
        worksequence | readback) echo 40000 ;;
        fieldhelp) echo 30000 ;;
        help | series) echo 4000 ;;
        *) echo 20000 ;;
    esac
}

# Any report ends the program with a failure; leaks are reported too, except
# those listed in tests/lsan.supp. With a folder, reports go to log files there.
sanitizer_env() {
    local log=""
    [ $# -gt 0 ] && log=":log_path=$1"
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${log:+${log}/asan}"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${log:+${log}/ubsan}"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
}

# Prints every sanitizer log in the folder; fails when there is any.
no_reports() {
    local logs=$1 found=0 f
    for f in "$logs"/*; do
        [ -e "$f" ] || continue
        found=1
        echo "=== sanitizer report $f" >&2
        cat "$f" >&2
    done
    return "$found"
}

sanitized_tests() {
    local logs="$root/$asan_build/sanitizer-logs" status=0
    rm -rf "$logs"
    mkdir -p "$logs"
    (
        sanitizer_env "$logs"
        make test BUILD="$asan_build" CMAKE_ARGS="-DZEL_SANITIZE=ON -DZEL_WERROR=ON"
    ) || status=1
    no_reports "$logs" || status=1
    return "$status"
}

# Runs one fuzz target in its work folder, where its log, the inputs it
# found and any failing input stay; writes its exit status to status.
fuzz_one() {
    local exe=$1 name work status=0
    name=$(basename "$exe" _fuzz)
    work="$root/$fuzz_build/fuzz-work/$name"
    rm -rf "$work"
    mkdir -p "$work/corpus"
    (
        # libFuzzer prints the sanitizer reports into its own log.
        sanitizer_env
        cd "$work"
        "$exe" -seed=1 -runs="$(fuzz_runs "$name")" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$work/" -print_final_stats=1 \
            "$work/corpus" "$root/tests/fuzz/corpus/$name" > "$work/fuzz.log" 2>&1
    ) || status=$?
    echo "$status" > "$work/status"
    if [ "$status" -ne 0 ]; then
        echo "=== ${name}_fuzz failed (status $status):" >&2
        tail -n 60 "$work/fuzz.log" >&2
    else
        echo "${name}_fuzz: $(grep -m1 -E '^Done [0-9]+ runs' "$work/fuzz.log")"
    fi
}

fuzzing() {
    # The fuzz targets alone: no tests, so no GoogleTest.
    CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZEL_FUZZ=ON -DBUILD_TESTING=OFF -DZEL_WERROR=ON
    cmake --build "$fuzz_build" -j "$jobs" --target fuzz_targets
    local exe status=0 name
    for exe in "$root/$fuzz_build"/bin/*_fuzz; do
        # At most one target per core at a time.
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
        fuzz_one "$exe" &
    done
    wait
    for exe in "$root/$fuzz_build"/bin/*_fuzz; do
        name=$(basename "$exe" _fuzz)
        [ "$(cat "$root/$fuzz_build/fuzz-work/$name/status" 2>/dev/null)" = 0 ] || status=1
    done
    return "$status"
}

status=0
start=$SECONDS
sanitized_tests || { echo "ci-extra: the sanitizer build failed" >&2; status=1; }
echo "ci-extra: sanitizer build and tests took $((SECONDS - start)) s"
start=$SECONDS
fuzzing || { echo "ci-extra: fuzzing failed" >&2; status=1; }
echo "ci-extra: fuzz build and runs took $((SECONDS - start)) s"
start=$SECONDS
./scripts/bare-machine.sh || { echo "ci-extra: the bare-machine check failed" >&2; status=1; }
echo "ci-extra: bare-machine check took $((SECONDS - start)) s"
exit "$status"
