#!/usr/bin/env bash
# installed.sh BUILD_FOLDER: the installed game runs from anywhere, even in a tiny window without a sound device.
set -eu
if [[ -z ${VEXARION_ON_VIRTUAL_DISPLAY-} ]]; then
    VEXARION_ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 320x200x24' "$0" "$@"
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cmake --install "$1" --prefix "$folder/first place" >/dev/null
mv "$folder/first place" "$folder/prefix"
[[ -s $folder/prefix/share/applications/vexarion.desktop && -s $folder/prefix/share/icons/hicolor/256x256/apps/vexarion.png ]]

cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
XDG_DATA_HOME=$folder/data ALSOFT_DRIVERS=none "$folder/prefix/bin/vexarion" &
game=$!
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$folder"' EXIT

# The first scene saves the settings.
for _ in $(seq 600); do
    [[ ! -s $folder/data/vexarion/settings.json ]] || break
    kill -0 $game
    sleep 0.2
done
[[ -s $folder/data/vexarion/settings.json ]]
sleep 2
kill -TERM $game
wait $game
