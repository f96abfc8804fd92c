// Synthesises the game's sound effects and music: vexarion-sounds content/sounds

#include <cstdio>
#include <exception>
#include <filesystem>

#include "Music.h"
#include "SoundEffects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: vexarion-sounds FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder / "effects");
        std::filesystem::create_directories(folder / "music");
        WriteSoundEffects(folder / "effects");
        WriteMusic(folder / "music");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
