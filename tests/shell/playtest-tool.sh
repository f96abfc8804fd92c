#!/usr/bin/env bash
# playtest-tool.sh TOOL TEST_CONTENT: the playtest tool passes what holds, and fails what does not.
set -u
tool=("$1" - --content "$2" --scene ToolTest --size 640x360)
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0

complain() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

# check STATUS OUTPUT SCRIPT [OPTION...]: the script's lines are parted by semicolons.
check() {
    local output status
    output=$("${tool[@]}" "${@:4}" <<<"${3//;/$'\n'}" 2>&1)
    status=$?
    [[ $status == "$1" && $output == *"$2"* ]] || complain "$3"$'\n'"  expected $1 and \"$2\", got $status and: $output"
}

check 0 '"scene":"ToolTest"' '# a comment;; store n 2; store f 0.3; store t "a # within 1" # another; store r {"a": [1]}
    expect /store/n == 2; expect /store/n != 3; expect /store/n < 3; expect /store/n <= 2; expect /store/n > 1.5
    expect /store/f >= 0.3; expect /store/t contains "#"; until /store/t == "a # within 1"; expect /store/none == null
    expect /store/r == "{\"a\":[1]}"; expect /store contains {"n": 2}; expect /controls lacks "Covered"
    expect /controls contains "Open"; expect /texts contains "Hello"; tap ui:Open; press 10,10; release
    drag ui:Open 50 0 0.1; pinch -2 0.1; key Space; resize 800x600; until /time > 3 within 3; expect /time < 3.1
    restart; expect /time < 0.1; expect /store/n == 2; state'

check 1 $'-:2: expect /scene == "Other"\n    expected /scene == "Other", actual: "ToolTest"' 'wait 0; expect /scene == "Other"'
[[ -s failure.png ]] || complain "a failure leaves no picture"
check 1 'within 1 s' 'until /time > 5 within 1'
check 1 'no such member' 'expect /store/mistyped != 1'
check 1 'expected /time < 0' 'expect /time < 0'
check 1 'actual: ["Open"]' 'expect /controls contains "Op"'
check 1 'no tap reaches Covered' 'tap ui:Covered'
check 1 'off the screen' 'tap 700,10'

# Nothing runs unless all of it can be read.
for line in 'dance' 'wait' 'wait soon' 'wait 1 2' 'expect scene == 1' 'expect /scene = 1' 'expect /scene == ToolTest' \
    'tap nowhere' 'tap moon:1' 'key Banana' 'device ads maybe' 'resize 12' 'repeat 0' 'end' 'bot on 0' 'bot on -1'; do
    check 2 '-:2: expected' "shot early; $line"
done
[[ ! -e early.png ]] || complain "a script that cannot be read was run"
output=$("$1" missing.play --content "$2" --scene ToolTest --size 640x360 2>&1)
status=$?
[[ $status == 2 && $output == *"missing.play: cannot be opened in $PWD (No such file or directory)"* ]] ||
    complain "a missing script: expected 2 and where it was looked for, got $status and: $output"

check 0 '' 'repeat 3; wait 1; end; expect /time > 2.9; expect /time < 3.1'
check 2 'no end' 'repeat 3; wait 1'

check 0 '' 'store kept 7; wait 0' --data data
check 0 '' 'expect /store/kept == 7' --data data

# What the game played: a WAV file of 32-bit floating-point stereo at the loopback's rate, and a list beside it.
check 0 '' 'wait 1' --listen heard.wav
read -ra header <<<"$(od -An -tu4 -j4 -N4 heard.wav)$(od -An -tu2 -j20 -N4 heard.wav)$(od -An -tu4 -j24 -N4 heard.wav)"
data=$(od -An -tu4 -j40 -N4 heard.wav)
[[ $(head -c 4 heard.wav) == RIFF && ${header[*]} == "$(($(stat -c %s heard.wav) - 8)) 3 2 44100" &&
    $data -eq $(($(stat -c %s heard.wav) - 44)) && $data -ge $((44100 * 8)) && $((data % 8)) -eq 0 && -e heard.txt ]] ||
    complain "the heard WAV file is not whole: $(od -An -tx1 -N44 heard.wav)"
check 1 'cannot write' 'wait 0' --listen missing/heard.wav

same='monkey 10; state; shot'
[[ $("${tool[@]}" --seed 5 <<<"${same//;/$'\n'} first") == "$("${tool[@]}" --seed 5 <<<"${same//;/$'\n'} second")" ]] &&
    cmp first.png second.png || complain "the same script and seed give different output"

exit $((failures > 0))
