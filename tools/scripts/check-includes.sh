#!/usr/bin/env bash
# Checks that includes follow the layers of docs/architecture.md, and that each library stays where it is wrapped.
set -uo pipefail
cd "$(dirname "$0")/../../src" || exit 1
status=0

# forbid REASON INCLUDE_PATTERN [GREP ARGUMENT...]
forbid() {
    local found
    found=$(grep -rsnE "^#include $2" "${@:3}")
    [[ -z $found ]] || { printf '%s:\n%s\n' "$1" "$found" >&2; status=1; }
}

layers=(engine platform foundation framework battle levels ui flow app)
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    layer=${layers[i]}
    later=$(IFS='|'; echo "${layers[*]:i+1}")
    if [[ $layer == engine || $layer == platform ]]; then
        forbid "$layer knows nothing of the layers built on it" "\"($later)/" "$layer"
    else
        forbid "a header of $layer may only forward-declare what a later layer holds" "\"($later)/" --include='*.h' "$layer"
        forbid "nothing includes app" '"app/' "$layer"
        forbid "game code uses the device's interfaces, not the desktop's versions" '"platform/desktop/' "$layer"
    fi
done

forbid "SDL stays in platform/desktop" '<SDL' --exclude-dir=desktop .
forbid "OpenGL stays in engine/render" '<(GLES|EGL)' --exclude-dir=render .
forbid "the sound libraries stay in engine/audio" '<(AL|vorbis)/' --exclude-dir=audio .
forbid "the video libraries stay in engine/video" '<(theora|ogg)/' --exclude-dir=video .
forbid "yaml-cpp stays in engine/content" '<yaml-cpp/' --exclude-dir=content .
forbid "the text libraries stay in engine/ui" '<(pango|cairo|fontconfig|unicode/)' --exclude-dir=ui .
exit $status
