#!/usr/bin/env bash
# run-tests.sh FOLDER [CTEST OPTION...]: runs the tests of a build folder with ctest.
#
# LeakSanitizer's leak check stops the program's threads with a tracer thread of its own, and that tracer now and then
# crashes after the test itself has passed. So a failed test whose output shows that crash, and no leak report, runs
# once more, and its second run decides. Any other failure, and any leak report, fails at once.
set -uo pipefail
folder=$1
temporary=$folder/Testing/Temporary

# The signature of the tracer's crash, as the sanitizer runtime prints it, and the start of a leak report.
tracer_crash='Tracer caught signal [0-9]+'
fatal_error='LeakSanitizer has encountered a fatal error'
leak_report='ERROR: LeakSanitizer: detected memory leaks'

# output NAME: what the test of that name printed in the last run.
output() {
    awk -v name="$1" '
        /^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); inside = $0 == name; next }
        inside' "$temporary/LastTest.log"
}

rm -f "$temporary/LastTestsFailed.log"
ctest --test-dir "$folder" "${@:2}" && exit 0
status=$?
[[ -s $temporary/LastTestsFailed.log ]] || exit "$status"

rerun=()
while IFS= read -r line; do
    name=${line#*:}
    log=$(output "$name")
    grep -qE "$tracer_crash" <<<"$log" && grep -qF "$fatal_error" <<<"$log" && ! grep -qF "$leak_report" <<<"$log" ||
        exit "$status"
    rerun+=("$name")
done <"$temporary/LastTestsFailed.log"

echo "LeakSanitizer's tracer crashed in ${#rerun[@]} test(s), which run once more: ${rerun[*]}"
ctest --test-dir "$folder" "${@:2}" --rerun-failed
