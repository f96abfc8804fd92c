#!/usr/bin/env bash
# Has the bot play battles with build/vexarion-playtest.
#
#     campaign.sh win LEVEL    passes if it wins that level, trying the recorded seed first (the tests run this)
#     campaign.sh measure      plays every level and quick-battle difficulty, rewrites the tables of docs/campaign.md,
#                              and records a winning seed for each level
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/../.."

playtest=${PLAYTEST:-build/vexarion-playtest}
seeds_file=tests/playtests/campaign-seeds.txt
level_seeds=10
quick_seeds=40
time_limit=480

# play campaign|quick NUMBER SEED on|off: prints its arguments, then "won", "lost" or "open", and the seconds taken.
play() {
    local start="start campaign $2" out log
    if [[ $1 == quick ]]; then
        start="store LevelCreatorConfigurationStateData__currentConfigurationIndex $2"$'\nstart quick'
        # The bot never turns the camera, and stalls on a planet that is hidden or off screen: look from above.
        start+=$'\nwait 2\ndrag 640,690 0 -600 1\nwheel -8'
    fi
    out=$(mktemp -d)
    log=$(printf '%s\nstate /time\nbot %s\nuntil /level/playing == false within %s\nstate /time\nstate /level/won\n' \
        "$start" "$4" "$time_limit" | "$playtest" - --seed "$3" --out "$out" --size 1280x720 2>&1) || true
    rm -rf "$out"

    local lines
    mapfile -t lines <<<"$log"
    case ${lines[2]:-} in
        true | false)
            awk -v who="$*" -v from="${lines[0]}" -v to="${lines[1]}" -v won="${lines[2]}" \
                'BEGIN { print who, won == "true" ? "won" : "lost", int(to - from) }' ;;
        *)
            # Running out of time is an outcome; anything else is a fault.
            grep -q 'until /level/playing' <<<"$log" && ! grep -qi 'error' <<<"$log" || { echo "$*: $log" >&2; return 255; }
            echo "$* open $time_limit" ;;
    esac
}

win() {
    local seed result
    for seed in $(awk -v level="$1" '$1 == level { print $2 }' "$seeds_file") $(seq 101 112); do
        result=$(play campaign "$1" "$seed" on)
        echo "$result"
        [[ $result != *won* ]] || return 0
    done
    return 1
}

# row KIND NUMBER LABEL, from the results on standard input.
row() {
    sort -n -k6 | awk -v kind="$1" -v number="$2" -v label="$3" '
        $1 != kind || $2 != number { next }
        $4 == "off" { idle++; idle_wins += $5 == "won"; next }
        { times[++runs] = $6; wins += $5 == "won"; open += $5 == "open" }
        END {
            median = int((times[int((runs + 1) / 2)] + times[int(runs / 2) + 1]) / 2)
            printf "| %s | %d of %d | %d:%02d | %d |", label, wins, runs, median / 60, median % 60, open
            print idle ? sprintf(" %d of %d |", idle_wins, idle) : ""
        }'
}

measure() {
    local levels difficulties results n
    levels=$(seq "$(find content/levels -name 'Level*.yaml' | wc -l)")
    difficulties=$(seq 0 $(($(grep -c EnemiesCount content/settings/QuickBattleDifficulty.yaml) - 1)))
    results=$({
        for n in $levels; do
            seq -f "campaign $n %g on" "$level_seeds"
            seq -f "campaign $n %g off" 2
        done
        for n in $difficulties; do seq -f "quick $n %g on" "$quick_seeds"; done
    } | xargs -L1 -P "$(nproc)" "$script" play)

    awk '$1 == "campaign" && $5 == "won" { print $2, $3 }' <<<"$results" | sort -n -k1 -k2 | awk '!seen[$1]++' >"$seeds_file"
    sed -i '/^## Measured/q' docs/campaign.md
    {
        printf '\n| Level | The bot wins | Median time | Undecided | Doing nothing wins |\n|---|---|---|---|---|\n'
        for n in $levels; do
            row campaign "$n" "$n. $(sed -n '1s/^# \([^:]*\):.*/\1/p' "$(printf content/levels/Level%02d.yaml "$n")")" <<<"$results"
        done
        printf '\n| Quick battle | The bot wins | Median time | Undecided |\n|---|---|---|---|\n'
        for n in $difficulties; do row quick "$n" "Difficulty $((n + 1))" <<<"$results"; done
    } >>docs/campaign.md
}

case ${1:-} in
    play | win | measure) "$@" ;;
    *) echo "usage: $0 win LEVEL | measure" >&2; exit 2 ;;
esac
