#!/usr/bin/env bash
# missing-display.sh GAME: without a display, or without OpenGL ES 3, the game says in one line what it needs and fails.
set -u
game=$1
export XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

# expect_refusal TEXT [ENV ARGUMENT...]
expect_refusal() {
    local output status
    output=$(env "${@:2}" timeout 60 "$game" 2>&1)
    status=$?
    [[ $status == 1 && $output == *"$1"* && $output != *$'\n'* ]] && return
    echo "expected status 1 and one line with \"$1\"; got status $status and: $output"
    exit 1
}

expect_refusal "needs a display" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
expect_refusal "needs OpenGL ES 3.0" SDL_VIDEODRIVER=dummy
