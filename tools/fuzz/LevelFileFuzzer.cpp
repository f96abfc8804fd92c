// The libFuzzer target for the level loader; fuzz-levels.sh builds and runs it.

#include <cstdint>
#include <cstdio>

#include "../../tests/levels/LevelFileRules.h"
#include "app/HeadlessGame.h"

// The font library keeps its caches to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never stopped, since the engine's statics may be gone by the time that the process ends.
    static HeadlessGame* game = new HeadlessGame;
    if (!game->IsRunning()) {
        game->options.firstScene = "Empty";
        game->Start();
    }
    if (const char* rule = BrokenLevelFileRule({reinterpret_cast<const char*>(data), size})) {
        std::fprintf(stderr, "Broken rule: %s\n", rule);
        __builtin_trap();
    }
    return 0;
}
