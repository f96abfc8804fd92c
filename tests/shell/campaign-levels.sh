#!/usr/bin/env bash
# campaign-levels.sh TOOL CONTENT: whatever the stored progress, the campaign never leads to a level that is not there.
set -u
tool=$1
levels=$2/levels
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0

# check STATUS OUTPUT SCRIPT [OPTION...]: the script's lines are parted by semicolons.
check() {
    local output status
    output=$("$tool" - "${@:4}" <<<"${3//;/$'\n'}" 2>&1)
    status=$?
    [[ $status == "$1" && $output == *"$2"* ]] && return
    echo "FAILED: $3 ${*:4}"$'\n'"  expected $1 and \"$2\", got $status and: $output"
    failures=$((failures + 1))
}

open='store IsNonARTutorialCompleted 1; open campaign; until /hologram/takesInput == true within 20'

# A campaign without a level 5 is refused at the start, by file and line, before any progress is read.
mkdir -p empty/levels twice/levels far/levels
: >empty/levels/Level05.yaml
sed 's/^index: 5$/index: 4/' "$levels/Level05.yaml" >twice/levels/Level05.yaml
sed 's/^index: 5$/index: 2147483647/' "$levels/Level05.yaml" >far/levels/Level05.yaml
gap='levels/Level06.yaml:3: index: 6 follows 4, so there is no level 5'
check 1 'levels/Level05.yaml:1: is empty' "store PlayerProgress 4; $open" --content empty
check 1 "$gap" "store PlayerProgress 4; $open" --content empty
check 1 'levels/Level05.yaml:3: index: 4 is also the index of levels/Level04.yaml:3' "store PlayerProgress 4; $open" \
    --content twice
check 1 "$gap" "store PlayerProgress 4; $open" --content far

# The wheel offers the level after the last one won; after the finale, and beyond, it stays on the last level.
count=$(find "$levels" -name '*.yaml' | wc -l)
for progress in -7 0 4 $((count - 1)) "$count" $((count + 1)) 2147483647; do
    latest=$((progress < 0 ? 1 : progress >= count ? count : progress + 1))
    check 0 '' "store PlayerProgress $progress; $open; expect /hologram/index == $latest"
done

# A level that is not there is named, with the line that asked for it.
check 1 "-:2: start campaign $((count + 1))"$'\n'"    the game logged an error: There is no level $((count + 1)) to load" \
    "store PlayerProgress 12; start campaign $((count + 1))"

exit $((failures > 0))
