#!/usr/bin/env bash
# window-frames.sh WIDTHxHEIGHT [OUT]: plays the release build in a real window on a virtual X display, as a player
# would reach each screen with the mouse, and prints for each the frames a second, the 99th percentile of the time
# between buffer swaps, the processor time a frame in all threads, and the peak of memory so far. Twice: once in the
# plain view (title, campaign hologram, level 30's battle) and once in AR (placement, hologram, battle). OUT (a fresh
# temporary folder unless given) keeps the swaps, the marks of each stretch and a picture of each screen (.xwd).
# The display is a free one that Xvfb picks; SECONDS_A_SCREEN is how long each screen is measured (10).
# `window-frames.sh WIDTHxHEIGHT OUT wheel` turns the level wheel on the plain view's hologram in place of the battles,
# a level at a time with the mouse wheel and two at a time with taps, and prints the frames of the 2.5 s after each turn.
# Needs `cmake --build build --target vexarion vexarion-playtest vexarion-swap-times`.
set -euo pipefail
cd "$(dirname "$0")/../.."

size=${1:?usage: $0 WIDTHxHEIGHT [OUT]}
width=${size%x*}
height=${size#*x}
out=${2:-$(mktemp -d)}
road=${3:-screens}
mkdir -p "$out"
out=$(realpath "$out")
measured=${SECONDS_A_SCREEN:-10}
swap_times=build/tools/swaptimes/libvexarion-swap-times.so
if [[ ! -f $swap_times || $swap_times -ot tools/swaptimes/SwapTimes.cpp ]]; then
    echo "$swap_times is missing or older than its source: cmake --build build --target vexarion-swap-times" >&2
    exit 1
fi

# Xvfb picks a display nobody uses and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$out/display.txt" >"$out/xvfb.log" 2>&1 &
display_pid=$!
game_pid=
finish() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    kill "$display_pid" 2>/dev/null
}
trap finish EXIT
for _ in $(seq 100); do
    [[ $(wc -l <"$out/display.txt") -gt 0 ]] && break
    kill -0 "$display_pid" 2>/dev/null || { echo "Xvfb stopped; see $out/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[[ $(wc -l <"$out/display.txt") -gt 0 ]] || { echo "Xvfb gave no display; see $out/xvfb.log" >&2; exit 1; }
DISPLAY=:$(<"$out/display.txt")
export DISPLAY

# At a fraction of the window's width and height.
click() { xdotool mousemove "$(awk "BEGIN { print int($width * $1) }")" "$(awk "BEGIN { print int($height * $2) }")" click 1; }
drag_up() {
    xdotool mousemove "$((width / 2))" "$((height / 2))" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        sleep 0.1
        xdotool mousemove "$((width / 2))" "$((height / 2 - height * step / 40))"
    done
    xdotool mouseup 1
}
now() { date +%s.%N; }
# measure NAME: notes the stretch of the wall clock in which the screen is measured, and a picture of it.
measure() {
    local start
    start=$(now)
    sleep "$measured"
    echo "$1 $start $(now)" >>"$out/marks.txt"
    xwd -root -silent -out "$out/$1.xwd"
}

# The wheel of levels stands at the right; the button two levels above the chosen one near its top.
turn_wheel() {
    : >"$out/turns.txt"
    for turn in up up up up down down down down two two down down; do
        echo "$turn $(now)" >>"$out/turns.txt"
        case $turn in
            up | down)
                xdotool mousemove "$(awk "BEGIN { print int($width * 0.9) }")" \
                    "$(awk "BEGIN { print int($height * 0.64) }")" click "$([[ $turn == up ]] && echo 4 || echo 5)"
                ;;
            two) click 0.948 0.399 ;;
        esac
        sleep 3
        xwd -root -silent -out "$out/turn-$(wc -l <"$out/turns.txt").xwd"
    done
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

declare -A targets=([plain]="0.584,0.576 0.75,0.49 0.75,0.78 0.28,0.5" [ar]="0.49,0.31 0.5,0.33 0.49,0.29 0.5,0.36")

# play VIEW: a veteran's data folder, the intro, and then the view's screens.
play() {
    local data="$out/data-$1"
    mkdir -p "$data/vexarion"
    echo '{"consent": 1}' >"$data/vexarion/device.json"
    build/vexarion-playtest - --data "$data/vexarion" >/dev/null <<<$'store PlayerProgress 29\nstore IsTutorialCompleted 1\nstore IsNonARTutorialCompleted 1\nopen title'

    XDG_DATA_HOME=$data ALSOFT_DRIVERS=null LD_PRELOAD=$PWD/$swap_times \
        VEXARION_SWAP_TIMES="$out/swaps-$1.txt" build/vexarion >"$out/game-$1.log" 2>&1 &
    game_pid=$!
    sleep 2
    # A window opens at most at the usual size; a larger one is made so, as a player would.
    # Within half a minute, or the game never opened its window.
    timeout 30 xdotool search --sync --name '^Vexarion$' windowmove 0 0 windowsize "$width" "$height" >/dev/null
    sleep 23  # the intro
    [[ $1 == plain ]] && measure title
    click 0.5 0.542  # Play
    sleep 3
    [[ $1 == ar ]] && click 0.611 0.889 && sleep 2  # Play in AR
    click 0.209 0.486  # Campaign
    [[ $1 == ar ]] && sleep 3 && click 0.5 0.59  # the camera is allowed
    sleep 14
    if [[ $1 == ar ]]; then
        measure ar-placement
        click 0.5 0.5  # the world is placed
        sleep 10
        drag_up
        sleep 4
        xdotool click 4 click 4  # the mouse wheel spreads it
        sleep 4
        xdotool click 5 click 5  # and pinches it
        sleep 6
    fi
    measure "$1-hologram"
    if [[ $road == wheel ]]; then
        turn_wheel
        return
    fi
    # A planet of level 30, wherever the turning hologram has taken it; taps that find none do nothing.
    for place in ${targets[$1]}; do
        click "${place%,*}" "${place#*,}"
        sleep 0.3
    done
    sleep 10
    click 0.5 0.972  # past the film
    sleep 16
    measure "$1-battle"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

: >"$out/marks.txt"
play plain
[[ $road == wheel ]] || play ar
echo "$(uptime); $size; in $out"
echo "The taps are made blind: look at the pictures in $out (*.xwd) to confirm that each screen was reached."
python3 - "$out" <<'EOF'
import sys, pathlib

folder = pathlib.Path(sys.argv[1])
for line in (folder / "marks.txt").read_text().split("\n"):
    if not line:
        continue
    name, start, end = line.split()
    view = "ar" if name.startswith("ar") else "plain"
    swaps = [tuple(map(float, row.split())) for row in (folder / f"swaps-{view}.txt").read_text().split("\n") if row]
    stretch = [swap for swap in swaps if float(start) <= swap[0] <= float(end)]
    if len(stretch) < 2:
        print(f"{name}: no frames")
        continue
    gaps = sorted((later[0] - earlier[0]) * 1000 for earlier, later in zip(stretch, stretch[1:]))
    frames = len(gaps)
    print(f"{name}: {frames / (stretch[-1][0] - stretch[0][0]):.1f} frames a second, "
          f"99th percentile {gaps[min(frames - 1, int(0.99 * frames))]:.1f} ms, median {gaps[frames // 2]:.1f} ms, "
          f"{(stretch[-1][1] - stretch[0][1]) * 1000 / frames:.1f} ms of processor a frame, "
          f"peak memory {max(swap[2] for swap in swaps[:swaps.index(stretch[-1]) + 1]) / 1024:.0f} MB")

turns = folder / "turns.txt"
swaps = [tuple(map(float, row.split())) for row in (folder / "swaps-plain.txt").read_text().split("\n") if row]
for line in turns.read_text().split("\n") if turns.exists() else []:
    if not line:
        continue
    name, start = line.split()
    stretch = [swap for swap in swaps if float(start) <= swap[0] <= float(start) + 2.5]
    gaps = sorted((later[0] - earlier[0]) * 1000 for earlier, later in zip(stretch, stretch[1:]))
    if len(gaps) < 2:
        print(f"turn {name}: no frames")
        continue
    print(f"turn {name}: {len(gaps)} frames in 2.5 s, median {gaps[len(gaps) // 2]:.1f} ms, "
          f"the two longest {gaps[-1]:.1f} and {gaps[-2]:.1f} ms")
if turns.exists():
    print(f"peak memory {max(swap[2] for swap in swaps) / 1024:.0f} MB")
EOF
