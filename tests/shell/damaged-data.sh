#!/usr/bin/env bash
# damaged-data.sh TOOL: whatever the stored settings hold, and wherever they lie, the game starts and can be played.
set -u
tool=$1
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0

# play WHAT SCRIPT [OPTION...]: the script's lines are parted by semicolons.
play() {
    "$tool" - "${@:3}" <<<"${2//;/$'\n'}" && return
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

for value in -7 2147483647 1e300 '"\u0001{[garbage"'; do
    play "every key holds $value" "$(for key in $keys; do echo "store $key $value"; done); $tour"
done

# No folder can be made here, not even by root.
play "a folder that cannot be written" "$tour; expect /store/PlayerProgress == 2" --data /proc/vexarion

exit $((failures > 0))
