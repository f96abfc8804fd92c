#!/bin/sh
# Fuzzes the level loader; see common.sh. Only the loader is instrumented: the rest comes from the game's own build.
. "$(dirname "$0")/common.sh"
cmake --build build --target vexarion_game
fuzz level-file tests/levels/level-corpus 1500 -DGLM_FORCE_CTOR_INIT tools/fuzz/LevelFileFuzzer.cpp \
    src/engine/content/Node.cpp src/engine/content/Fields.cpp \
    src/levels/data/Level.cpp src/levels/data/LevelCheck.cpp src/levels/data/LevelData.cpp \
    src/levels/data/OrbitShape.cpp \
    build/src/libvexarion_game.a build/src/libvexarion_platform.a build/src/libvexarion_engine.a \
    $(pkg-config --libs fmt yaml-cpp tbb zlib sdl2 glesv2 egl openal vorbisfile theoradec pangocairo pangoft2 \
        fontconfig stb tinygltf)
