#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and starts it, with the arguments given, such as --develop.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/setup.sh

install_missing_packages
# A warning from a newer compiler should not keep anybody from playing.
[[ -f build/build.ninja ]] || cmake --preset release -DVEXARION_WERROR=OFF
cmake --build build --parallel "$(job_count)" --target vexarion
exec build/vexarion "$@"
