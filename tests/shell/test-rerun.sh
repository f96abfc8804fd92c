#!/usr/bin/env bash
# test-rerun.sh RUN_TESTS: run-tests.sh runs again only a test that LeakSanitizer's tracer crashed, and only once.
set -u
run_tests=$1
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0

# What the sanitizer runtime prints when its tracer crashes, and when it finds a leak.
cat >tracer <<'EOF'
Tracer caught signal 11: addr=0x0 pc=0x7f3a2c1d4e5f sp=0x7f3a1b2fed10
==4242==LeakSanitizer has encountered a fatal error.
==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==4242==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
EOF
cat >leak <<'EOF'
==4242==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 24 byte(s) in 1 object(s) allocated from:
    #0 0x7f3a2c1d4e5f in operator new(unsigned long)

SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).
EOF
echo '[  FAILED  ] Battle.EndsWhenOnePlayerIsLeft' >other
echo 'FAILED: the second level' >later
head -1 tracer >tracer-line
head -2 tracer | head -c -1 >unended
yes 'Frame 1: 12 ships' | head -n 40000 >long

# fake.sh NAME OUTCOME...: the test's Nth run prints the files that its Nth outcome names, parted by "+", and fails;
# "pass" passes, and "hang" waits past the timeout.
cat >fake.sh <<'EOF'
cd "$(dirname "$0")" || exit 1
runs=$(($(cat "$1.runs" 2>/dev/null) + 1))
echo "$runs" >"$1.runs"
shift
outcome=${!runs}
[[ $outcome == pass ]] && exit 0
for part in ${outcome//+/ }; do
    if [[ $part == hang ]]; then sleep 20; else cat "$part"; fi
done
exit 23
EOF

# check WHAT STATUS RUNS SAYS TEST=OUTCOMES...: runs those fake tests, each with its outcomes of each run parted by
# commas ("missing" for a test that cannot start). Passes if run-tests.sh fails or not as STATUS says, each test ran as
# often as RUNS says, ctest's summary closes the output, and the output names the tests that ran again as SAYS does ("-"
# for none).
check() {
    local what=$1 test name out status runs="" summary='tests failed out of [0-9]+'
    rm -rf build && mkdir build && touch build/CTestTestfile.cmake
    for test in "${@:5}"; do
        name=${test%%=*}
        if [[ ${test#*=} == missing ]]; then
            echo "add_test($name $PWD/missing)"
        else
            echo "add_test($name bash $PWD/fake.sh $PWD/build/$name ${test#*=})" | tr , ' '
        fi >>build/CTestTestfile.cmake
    done
    out=$("$run_tests" build --output-on-failure --parallel 2 --timeout 2 --no-tests=error </dev/null 2>errors)
    status=$(($? != 0))
    for test in "${@:5}"; do runs+=" $(cat "build/${test%%=*}.runs" 2>/dev/null || echo 0)"; done
    (($# > 4)) || summary='No tests were found'
    [[ $status == "$2" && ${runs# } == "$3" &&
        $(grep -vE '^(The following tests FAILED:|\s+[0-9]+ - .*)?$' <<<"$out" | tail -2)$(<errors) =~ $summary ]] &&
        if [[ $4 == - ]]; then [[ $out != *'tracer crashed'* ]]; else [[ $out == *"$4"* ]]; fi && return
    printf 'FAILED: %s: failed %s, runs%s\n%s\n' "$what" "$status" "$runs" "$(tail -30 <<<"$out")" >&2
    failures=$((failures + 1))
}

check "all pass" 0 "1 1" - a=pass b=pass
check "a tracer crash, then a pass" 0 "2 1" "tracer crashed in 1 test(s), which run once more: a" a=tracer,pass b=pass
check "two tracer crashes, then passes" 0 "2 2" "tracer crashed in 2 test(s), which run once more: a b" \
    a=tracer,pass b=tracer,pass
check "a tracer crash with a leak report" 1 "1" - a=tracer+leak,pass
check "a leak report" 1 "1" - a=leak,pass
check "another failure" 1 "1" - a=other,pass
check "another failure beside a tracer crash" 1 "1 1" - a=tracer,pass b=other,pass
check "half the signature" 1 "1" - a=tracer-line,pass
check "a tracer crash twice" 1 "2" "tracer crashed in 1 test(s)" a=tracer,tracer,pass
check "a tracer crash, then another failure" 1 "2" "tracer crashed in 1 test(s)" a=tracer,other
check "a tracer crash with no newline at its end" 0 "2" "run once more: a" a=unended,pass
check "a tracer crash after long output" 0 "2 1" "run once more: a" a=long+tracer,pass b=pass
check "a failure before a tracer crash" 1 "1" - a=other+tracer,pass
check "a failure after a tracer crash" 1 "1" - a=tracer+later,pass
check "a timeout after a tracer crash" 1 "1" - a=tracer+hang,pass
check "a tracer crash beside a test that cannot start" 1 "1 0" - a=tracer,pass b=missing
check "no tests" 1 "" -
exit $((failures > 0))
