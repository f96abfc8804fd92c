#!/usr/bin/env bash
# window.sh GAME PROBE: on a virtual display, one mouse and the keyboard take the real program from its first start
# through the first level's camera tutorial, and it ends cleanly when its window is closed.
set -u
if [[ -z ${VEXARION_ON_VIRTUAL_DISPLAY-} ]]; then
    VEXARION_ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$@"
fi
probe=$2
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$(mktemp -d) LC_ALL=C ALSOFT_DRIVERS=null
# D-Bus and the graphics driver leak a few blocks when SDL unloads them. The playtests look for leaks of our own.
export ASAN_OPTIONS=detect_leaks=0

"$1" &
game=$!
trap 'kill -9 $game 2>/dev/null; rm -rf "$XDG_DATA_HOME"' EXIT

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 180))
    until "${@:2}"; do
        kill -0 $game 2>/dev/null && ((SECONDS < deadline)) || { echo "waited in vain for $1"; exit 1; }
        sleep 0.2
    done
}
find_window() { window=$(xdotool search --onlyvisible --name '^Vexarion$'); }
shows() { [[ $("$probe" colour "$window" "$1" "$2") == "$3" ]]; }
no_longer_shows() { ! shows "$@"; }

# A first run opens with the consent form. This point lies on its Accept button, beside the label.
accept=(450 453)
await "the window" find_window
await "the consent form" shows "${accept[@]}" a9c8f5
xdotool mousemove --window "$window" "${accept[@]}" click 1 mousemove --window "$window" 5 360
await "the answer to be kept" grep -qs '"consent": 1' "$XDG_DATA_HOME/vexarion/device.json"
await "the form to go" no_longer_shows "${accept[@]}" a9c8f5

# From here on the analytics tell how far the game is. Each gesture is repeated until it has had its effect, so the test
# does not depend on the machine's speed.
logged() { grep -qs "\"$1\"" "$XDG_DATA_HOME/vexarion/analytics.jsonl"; }
# repeat_until EVENT GESTURE
repeat_until() { await "$1" logged_or_try "$@"; }
logged_or_try() { logged "$1" || { "$2"; false; }; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.1; }

choose_campaign() { click 640 390; sleep 1; click 330 380; }
# The camera turns about the level, so its planets are somewhere on this ellipse.
click_planets() {
    local point
    for point in 340,360 370,315 440,280 540,262 640,256 740,262 840,280 910,315 940,360 930,420 860,475 750,508 \
        640,518 530,508 420,475 350,420; do
        click "${point%,*}" "${point#*,}"
    done
}
drag() {
    xdotool mousemove --window "$window" 500 600 mousedown 1
    for _ in 1 2 3 4 5; do xdotool sleep 0.1 mousemove_relative 40 0; done
    xdotool sleep 0.1 mouseup 1
}
hold_space() { xdotool keyup space sleep 0.2 keydown space sleep 1; }
press_space() { xdotool key space; }

repeat_until SelectedGameMode choose_campaign
repeat_until TutorialLevel1TapHologram click_planets
repeat_until TutorialLevel1CameraOrbit drag
repeat_until TutorialLevel1ChangeViewHoldButton hold_space
repeat_until TutorialLevel1ChangeViewTapPlanet click_planets
xdotool keyup space
repeat_until TutorialLevel1ChangeViewCancel press_space

xdotool windowsize "$window" 900 700
sleep 1
"$probe" close "$window"
wait $game || { echo "the game ended with status $?"; exit 1; }
