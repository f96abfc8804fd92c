#!/usr/bin/env bash
# many-rounds.sh TOOL: fifty rounds of title, battle and home leave no objects and no memory behind.
set -euo pipefail

round='until /controls contains "Campaign"; wait 1; tap ui:Campaign
    until /hologram/takesInput == true; tap hologram:0
    until /controls contains "Pause"; bot on; wait 10; bot off
    tap ui:Settings; wait 0.5; tap ui:Home; until /scene == "TitleScreen"; wait 2'
measure='state /objects; memory'
script="device ads none; store PlayerProgress 5; store IsNonARTutorialCompleted 1; open title; tap ui:Play
    repeat 5; $round; end; $measure
    repeat 50; $round; end; $measure"

output=$("$1" - --out "$(dirname "$1")/playtests/many-rounds" <<<"${script//;/$'\n'}")
read -r objects_before kilobytes_before objects kilobytes <<<"${output//$'\n'/ }"
echo "objects: $objects_before, then $objects; heap: $kilobytes_before kB, then $kilobytes kB"
# The tool itself remembers every sound and analytics event.
((objects == objects_before && kilobytes - kilobytes_before < 2048))
