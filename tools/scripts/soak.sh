#!/usr/bin/env bash
# soak.sh FIRST LAST: for each of those seeds the monkey plays ten minutes, after which the title screen must be within
# reach. The seed also chooses where it starts. PLAYTEST=build-asan/vexarion-playtest runs it under the sanitizers, and
# JOBS=N plays N seeds at once (one for each core unless given).
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/../.."

play() {
    local veteran="store PlayerProgress 30; store IsNonARTutorialCompleted 1; store IsTutorialCompleted 1"
    local level=$(($1 / 6 % 30 + 1))
    local starts=("device consent ask; device camera ask" "store PlayerProgress 3; open campaign ar"
        "$veteran; start campaign $level" "$veteran; start campaign $level ar" "$veteran; start quick" "$veteran; start quick ar")
    local lines="${starts[$1 % 6]}; monkey 600; home" log
    log=$("${PLAYTEST:-build/vexarion-playtest}" - --seed "$1" --develop --out "build/soak/$1" <<<"${lines//;/$'\n'}" 2>&1) && return
    echo "seed $1: $log"
    return 1
}

if [[ ${1:-} == play ]]; then
    play "$2"
else
    seq "${1:?usage: $0 FIRST LAST}" "${2:?usage: $0 FIRST LAST}" | xargs -n1 -P "${JOBS:-$(nproc)}" "$script" play
    echo "All seeds passed."
fi
