#!/usr/bin/env bash
# damaged-data.sh TOOL: whatever the stored settings hold, and wherever they lie, the game starts and can be played.
set -u
tool=$1
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0
launcher=()

# play WHAT SCRIPT [OPTION...]: the script's lines are parted by semicolons.
play() {
    "${launcher[@]}" "$tool" - "${@:3}" <<<"${2//;/$'\n'}" && return
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
}

tour='open title; tap ui:Sound; tap ui:Music; tap ui:Vibration; tap ui:Play; until /controls contains "ARSwitch"
    open campaign; until /hologram/takesInput == true
    open quick; until /controls contains "Difficulty"; tap ui:Difficulty; wait 1
    start quick; console win level; until /controls contains "NextBattle"
    start campaign 2; console win level; until /controls contains "NextBattle"'

# The keys that a tour only reads, and those that it writes.
keys="CutscenesData DataManager__areSubtitlesEnabled IsFirstPlaythrough IsNonARTutorialCompleted IsTutorialCompleted
    SkyboxTransparency $(echo Requester{HasRated,WillNotRate,IsReadyToRequest,SessionLimit})
    $(echo LevelCreatorConfigurationStateData__{currentConfigurationIndex,adaptiveDifficultyEnabled,hasFallenBack})"
keys+=" $(play "an odd folder name" "$tour; state /store" --data 'Spiel stände 星' | grep -oP '[{,]"\K[^"\\]+(?=":)')"
[[ $keys == *PlayerProgress* && -s 'Spiel stände 星/settings.json' ]] || { echo "FAILED: nothing was kept"; exit 1; }

# Well-formed, as the keys that hold a record have it, but with numbers that the game never wrote.
wild='[-2147483648,-7,0,0,31,2147483647]'
record="{'CompletedLevels':$wild,'_playedCutscenes':$wild,'_notificationInternalIDs':[-7],'_notificationIDs':['']}"

for value in -7 -2147483648 2147483647 1e300 0.5 '"3"' '"\u0001{[garbage"' "\"${record//\'/\\\"}\""; do
    play "every key holds $value" "$(for key in $keys; do echo "store $key $value"; done); $tour"
done

# Types that the game never stores, in all of its files. A valid value beside them is kept.
for value in null true '[[]]' '{"a":1}' 99999999999999999999; do
    rm -rf foreign && mkdir foreign
    members=$(for key in $(xargs -n1 <<<"$keys" | sort -u) consent; do printf '"%s":%s,' "$key" "$value"; done)
    echo "{$members\"Kept\":4}" | tee foreign/{settings,device}.json >foreign/notifications.json
    play "the files hold $value" "$tour; expect /store/Kept == 4" --data foreign
done

play "a tiny window" "$tour; shot tiny" --size 160x90 --out .

# Root can write to a read-only folder unless it gives that right up, which some containers do not let it.
chmod -R a-w 'Spiel stände 星'
((EUID != 0)) || launcher=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
if "${launcher[@]}" test ! -w 'Spiel stände 星'; then
    play "a read-only folder" "expect /store/PlayerProgress == 2; $tour" --data 'Spiel stände 星'
else
    echo "SKIPPED: a read-only folder"
fi
launcher=()
chmod -R u+w .

# No folder can be made here, not even by root.
play "a folder that cannot be written" "$tour; expect /store/PlayerProgress == 2" --data /proc/vexarion

exit $((failures > 0))
