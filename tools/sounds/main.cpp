// Synthesises the game's sound effects and music: vexarion-sounds content/sounds

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "Music.h"
#include "SoundEffects.h"

int main(int argc, char** argv) {
    constexpr const char* Usage =
        "Usage: vexarion-sounds FOLDER\nWrites the game's sounds into FOLDER, as content/sounds.\n";
    // A folder's name never starts with a dash here, so that an option asked for is not taken for one.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc != 2 || std::string_view(argv[1]).starts_with('-')) {
        std::fputs(Usage, stderr);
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
