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

mkdir "$XDG_DATA_HOME/vexarion"
echo '{"consent": 0}' >"$XDG_DATA_HOME/vexarion/device.json"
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

# The showcase's blue button, beside its label.
button=(130 491)
colour() { "$probe" colour "$window" "${button[@]}"; }
is_at_rest() { resting=$(colour) && sleep 1 && [[ $(colour) == "$resting" ]] && (((16#$resting & 0xff) > 150)); }
has_changed() { [[ $(colour) != "$resting" ]]; }

await "the window" find_window
xdotool mousemove --window "$window" "${button[@]}"
await "the button" is_at_rest
xdotool mousedown 1
await "the button to sink in" has_changed
xdotool mouseup 1 click 4

xdotool windowsize "$window" 900 700
sleep 1
"$probe" close "$window"
wait $game || { echo "the game ended with status $?"; exit 1; }
