#!/usr/bin/env bash
# run-tests.sh FOLDER [CTEST OPTION...]: runs the tests of a build folder with ctest.
#
# LeakSanitizer's leak check stops the program's threads with a tracer thread of its own, and that tracer now and then
# crashes after the test itself has passed. So a test that failed with an exit code, whose output ends with that crash
# and shows no other fault, runs once more, and its second run decides. Any other failure (a timeout, a crash, a test
# that could not start, a leak report, a sanitizer's or a test's own failure before the tracer crashed) fails at once.
set -euo pipefail
folder=$1
temporary=$folder/Testing/Temporary
console=$(mktemp)
trap 'rm -f "$console"' EXIT

# The signature of the tracer's crash as the sanitizer runtime prints it, and what shows that something else failed.
tracer_crash='^Tracer caught signal [0-9]+: '
fatal_error='^==[0-9]+==LeakSanitizer has encountered a fatal error\.$'
hint='^==[0-9]+==HINT: '
other_fault='ERROR: (Address|Leak|Memory)Sanitizer|WARNING: ThreadSanitizer|runtime error: |^\[  FAILED  \]'

# only_tracer_crashed INDEX NAME: whether ctest ended that test as "Failed" (an exit code, not a timeout or a signal),
# and its output in the log ends with the tracer's crash and holds no other fault.
only_tracer_crashed() {
    # awk reads the texts from the environment, where it takes each backslash as it stands.
    listed=$(printf '\t%3d - %s (Failed)' "$1" "$2") awk '
        /^The following tests FAILED:$/ { found = 0; next }
        index($0, ENVIRON["listed"]) == 1 { found = 1 }
        END { exit !found }' "$console" || return 1
    heading="^$1/[0-9]+ Testing: " name=$2 tracer_crash=$tracer_crash fatal_error=$fatal_error hint=$hint \
        other_fault=$other_fault awk '
        $0 ~ ENVIRON["heading"] && substr($0, index($0, ": ") + 2) == ENVIRON["name"] { test = 1; next }
        test && !output && /^Output:$/ { output = 1; getline; next }
        output && $0 == "<end of output>" { exit }
        output {
            unended = sub(/<end of output>$/, "")
            if ($0 ~ ENVIRON["other_fault"]) faulty = 1
            if ($0 !~ ENVIRON["hint"] && $0 != "") { before = last; last = $0 }
            if (unended) exit
        }
        END { exit !(!faulty && before ~ ENVIRON["tracer_crash"] && last ~ ENVIRON["fatal_error"]) }' \
        "$temporary/LastTest.log"
}

rm -f "$temporary/LastTestsFailed.log"
status=0
ctest --test-dir "$folder" "${@:2}" | tee "$console" || status=$?
((status)) || exit 0
[[ -s $temporary/LastTestsFailed.log ]] || exit "$status"

rerun=()
while IFS=: read -r index name; do
    only_tracer_crashed "$index" "$name" || exit "$status"
    rerun+=("$name")
done <"$temporary/LastTestsFailed.log"

echo "LeakSanitizer's tracer crashed in ${#rerun[@]} test(s), which run once more: ${rerun[*]}"
ctest --test-dir "$folder" "${@:2}" --rerun-failed
