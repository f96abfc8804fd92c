#!/usr/bin/env bash
# Has the bot play battles with build/vexarion-playtest.
#
#     campaign.sh win LEVEL               passes if it wins that level, trying the recorded seed first (the tests run this)
#     campaign.sh measure BLOCK [TEMPO]   plays every level and quick-battle difficulty on one block of seeds
#
# The seeds come in two blocks that are kept apart. Content is tuned on the tuning block, whose tables are only printed;
# the checking block is played once tuning is done, and its tables are the ones that docs/campaign.md reports:
#
#     campaign.sh measure tune [slow]     prints the tables of the tuning block, seeds 1 to 60
#     campaign.sh measure check [slow]    rewrites the tables of docs/campaign.md from the checking block, seeds 4001 to
#                                         4060, and at the bot's usual tempo records a winning seed for each level
#
# The checking block was seeds 1001 to 1060, then 2001 to 2060, then 3001 to 3060, until each was looked at while
# tuning; all may serve as further tuning blocks now (`measure 1001`, a first seed instead of a block's name, prints the
# tables of any seeds).
#
# `slow` has the bot give at most an order every three seconds, which is nearer to how people play than its usual one
# a second. JOBS battles are played at once (4 unless given), and each battle's result is kept in
# build/campaign-BLOCK-TEMPO.txt. To tune a few levels at a time, LEVELS="6 12 13" plays only those levels and
# DIFFICULTIES="3 4" only those quick-battle difficulties (counted from 1); either may be empty, for none. Only a
# measurement of everything may rewrite the docs.
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/../.."

playtest=${PLAYTEST:-build/vexarion-playtest}
seeds_file=tests/playtests/campaign-seeds.txt
level_seeds=40
quick_seeds=60
idle_seeds=2 # for "doing nothing wins"
declare -A first_seed=([tune]=1 [check]=4001)
declare -A seconds_per_order=([usual]=1 [slow]=3)
time_limit=480
home_watch=30 # seconds in which a level's home planet is watched
early=90      # a loss within this many seconds is an early one

# play campaign|quick NUMBER SEED on|off [SECONDS_PER_ORDER]: prints its arguments but the last, then "won", "lost" or
# "open", the seconds taken, and 1 if the home planet was lost in the first seconds of a level, else 0.
play() {
    local start="start campaign $2" home=0 second out log
    if [[ $1 == quick ]]; then
        start="store LevelCreatorConfigurationStateData__currentConfigurationIndex $2"$'\nstart quick'
        # The bot never turns the camera, and stalls on a planet that is hidden or off screen: look from above.
        start+=$'\nwait 2\ndrag 640,690 0 -600 1\nwheel -8'
    else
        home=$(awk 'match($0, /id: [0-9]+/) { id = substr($0, RSTART + 4, RLENGTH - 4) } /start: true/ { print id; exit }' \
            "$(printf content/levels/Level%02d.yaml "$2")")
    fi
    out=$(mktemp -d)
    log=$({
        printf '%s\nstate /time\nbot %s\n' "$start" "$([[ $4 == on ]] && echo "on ${5:-1}" || echo off)"
        for ((second = 0; second < home_watch; second++)); do printf 'wait 1\nstate /planets/%s/owner\n' "$home"; done
        printf 'until /level/playing == false within %s\nstate /time\nstate /level/won\n' "$time_limit"
    } | "$playtest" - --seed "$3" --out "$out" --size 1280x720 2>&1) || true
    rm -rf "$out"

    local lines who="$1 $2 $3 $4"
    mapfile -t lines <<<"$log"
    local watched=$((home_watch + 1))
    local lost_home
    lost_home=$(printf '%s\n' "${lines[@]:1:home_watch}" | grep -cv '^"Player_1"$' || true)
    case ${lines[watched + 1]:-} in
        true | false)
            awk -v who="$who" -v from="${lines[0]}" -v to="${lines[watched]}" -v won="${lines[watched + 1]}" \
                -v home="$((lost_home > 0))" \
                'BEGIN { print who, won == "true" ? "won" : "lost", int(to - from), home }' ;;
        *)
            # Running out of time is an outcome; anything else is a fault.
            grep -q 'until /level/playing' <<<"$log" && ! grep -qi 'error' <<<"$log" || { echo "$who: $log" >&2; return 255; }
            echo "$who open $time_limit $((lost_home > 0))" ;;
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
    sort -n -k6 | awk -v kind="$1" -v number="$2" -v label="$3" -v early="$early" '
        $1 != kind || $2 != number { next }
        $4 == "off" { idle++; idle_wins += $5 == "won"; next }
        {
            times[++runs] = $6; wins += $5 == "won"; open += $5 == "open"
            early_losses += $5 == "lost" && $6 <= early; homes += $7
        }
        END {
            median = int((times[int((runs + 1) / 2)] + times[int(runs / 2) + 1]) / 2)
            printf "| %s | %d of %d | %d%% | %d:%02d | %d | %d |", label, wins, runs, 100 * wins / runs, median / 60, median % 60, open, early_losses
            print idle ? sprintf(" %d | %d of %d |", homes, idle_wins, idle) : ""
        }'
}

# tables RESULTS TEMPO
tables() {
    local n
    printf '\n| Level | The bot wins | | Median time | Undecided | Lost within %d s | Home lost within %d s | Doing nothing wins |\n' "$early" "$home_watch"
    printf '|---|---|---|---|---|---|---|---|\n'
    for n in $levels; do
        row campaign "$n" "$n. $(sed -n '1s/^# \([^:]*\):.*/\1/p' "$(printf content/levels/Level%02d.yaml "$n")")" <<<"$1"
    done
    printf '\n| Quick battle | The bot wins | | Median time | Undecided | Lost within %d s |\n|---|---|---|---|---|---|\n' "$early"
    for n in $difficulties; do row quick "$n" "Difficulty $((n + 1))" <<<"$1"; done
    awk '$4 == "on" && $1 == "campaign" && $2 >= 26 { runs++; wins += $5 == "won" }
         END { printf "\nLevels 26 to 30 together: %d of %d.\n", wins, runs }' <<<"$1"
}

measure() {
    local block=${1:-} tempo=${2:-usual} results first seconds all_levels all_difficulties n
    [[ -n ${seconds_per_order[$tempo]:-} ]] || usage
    if [[ -n ${first_seed[$block]:-} ]]; then
        first=${first_seed[$block]}
    elif [[ $block =~ ^[1-9][0-9]*$ ]]; then
        first=$block
        block=from-$block
    else
        usage
    fi
    seconds=${seconds_per_order[$tempo]}
    all_levels=$(seq "$(find content/levels -name 'Level*.yaml' | wc -l)")
    all_difficulties=$(seq 0 $(($(grep -c EnemiesCount content/settings/QuickBattleDifficulty.yaml) - 1)))
    levels=${LEVELS-$all_levels}
    difficulties=$all_difficulties
    if [[ -n ${DIFFICULTIES+given} ]]; then
        difficulties=""
        for n in $DIFFICULTIES; do
            [[ $n =~ ^[0-9]+$ ]] || { echo "there is no difficulty $n" >&2; exit 2; }
            difficulties+=" $((n - 1))"
        done
    fi
    for n in $levels; do grep -qx "$n" <<<"$all_levels" || { echo "there is no level $n" >&2; exit 2; }; done
    for n in $difficulties; do
        grep -qx -- "$n" <<<"$all_difficulties" || { echo "there is no difficulty $((n + 1))" >&2; exit 2; }
    done
    if [[ $block == check && (-n ${LEVELS+given} || -n ${DIFFICULTIES+given}) ]]; then
        echo "the checking block is played whole, once: leave LEVELS and DIFFICULTIES out" >&2
        exit 2
    fi
    results=$({
        for n in $levels; do
            seq -f "campaign $n %g on $seconds" "$first" $((first + level_seeds - 1))
            seq -f "campaign $n %g off" "$first" $((first + idle_seeds - 1))
        done
        for n in $difficulties; do seq -f "quick $n %g on $seconds" "$first" $((first + quick_seeds - 1)); done
    } | xargs -L1 -P "${JOBS:-4}" "$script" play | tee "build/campaign-$block-$tempo.txt")

    local heading="## Measured at an order every $seconds s"
    [[ $block == check ]] || { echo "$heading, on the tuning block"; tables "$results"; return; }
    [[ $tempo != usual ]] ||
        awk '$1 == "campaign" && $5 == "won" { print $2, $3 }' <<<"$results" | sort -n -k1 -k2 | awk '!seen[$1]++' >"$seeds_file"
    # The section of this tempo is replaced, or added at the end.
    local section
    section=$(
        printf '%s\n\nSeeds %d to %d for each level, and %d to %d for each quick-battle difficulty.\n' "$heading" \
            "$first" $((first + level_seeds - 1)) "$first" $((first + quick_seeds - 1))
        tables "$results"
    )
    awk -v heading="$heading" -v section="$section" '
        $0 == heading { print section; skipping = 1; done = 1; next }
        skipping && /^## / { skipping = 0; print "" }
        !skipping { print }
        END { if (!done) print "\n" section }' docs/campaign.md >docs/campaign.md.new
    mv docs/campaign.md.new docs/campaign.md
}

usage() {
    echo "usage: $0 win LEVEL | measure tune|check|FIRST_SEED [slow]" >&2
    exit 2
}

case ${1:-} in
    play | win | measure) "$@" ;;
    *) usage ;;
esac
