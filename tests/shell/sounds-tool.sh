#!/usr/bin/env bash
# sounds-tool.sh TOOL: the sounds tool prints its usage when asked and refuses what is not a folder, writing nothing.
set -u
tool=$(realpath "$1")
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
cd "$place" || exit 1

# expect STATUS TEXT ARGUMENT...
expect() {
    local output status
    output=$("$tool" "${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* ]]; then
        echo "$tool ${*:3}: expected status $1 and \"$2\"; got status $status and: $output"
        exit 1
    fi
    if [[ -n $(ls -A) ]]; then
        echo "$tool ${*:3}: wrote $(ls -A)"
        exit 1
    fi
}

expect 0 "Usage: vexarion-sounds FOLDER" --help
expect 0 "Usage: vexarion-sounds FOLDER" -h
expect 2 "Usage: vexarion-sounds FOLDER" --out
expect 2 "Usage: vexarion-sounds FOLDER"
expect 2 "Usage: vexarion-sounds FOLDER" one two
