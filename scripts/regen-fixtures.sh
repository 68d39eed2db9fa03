#!/usr/bin/env bash
# Rebuilds the byte-exact golden files of the tests from the programs as built
# now, so that a deliberate change of an output shows as a diff to review
# before it is committed:
#   tests/engine/fixtures/<case>/ZEL-<flag>.ASC and .G57: zelcalc run on the
#     case's ZEL.ASC (the input, left as it is);
#   tests/main/fixtures/report-*.prn: the reports made by the test
#     ReportText.OneTwoAndThreeSequencesAgainstFixtures, which leaves every
#     report that differs from its golden file in its temporary folder;
#   examples/*.SUR: the values derived from those measured (humidities from
#     the vapour pressure, the globe temperature from the mean radiant one),
#     as the program derives them (regen_examples).
# Then runs the tests of those files again, and shows what changed.
# Usage: scripts/regen-fixtures.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target zelcalc engine_tests main_tests regen_examples

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for case in "$root"/tests/engine/fixtures/*/; do
    rm -rf "$work/engine"
    mkdir "$work/engine"
    cp "$case/ZEL.ASC" "$work/engine/"
    (cd "$work/engine" && "$build/bin/zelcalc")
    cp "$work/engine"/ZEL-*.ASC "$work/engine"/ZEL-*.G57 "$case"
done

report_test=ReportText.OneTwoAndThreeSequencesAgainstFixtures
mkdir "$work/reports"
# Fails while a report differs: the reports it leaves are what is wanted.
TEST_TMPDIR="$work/reports/" "$build/bin/main_tests" --gtest_filter="$report_test" > "$work/reports.log" 2>&1 || true
for report in "$work"/reports/report-*.prn; do
    [ -e "$report" ] && cp "$report" "$root/tests/main/fixtures/"
done

"$build/bin/regen_examples" "$root"/examples/*.SUR

"$build/bin/engine_tests" --gtest_filter='EngineProgram.*' --gtest_brief=1
"$build/bin/main_tests" --gtest_filter="$report_test:ExampleSituations.*" --gtest_brief=1
git -C "$root" status --short -- tests/engine/fixtures tests/main/fixtures examples
