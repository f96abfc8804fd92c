#!/usr/bin/env bash
# window.sh GAME PROBE: on a virtual display, the real program shows a picture, answers a click, and ends cleanly when
# its window is closed.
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

xdotool windowsize "$window" 900 700
sleep 1
"$probe" close "$window"
wait $game || { echo "the game ended with status $?"; exit 1; }
