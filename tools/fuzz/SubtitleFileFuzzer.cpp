// The libFuzzer target for the subtitle reader; fuzz-subtitles.sh builds and runs it.

#include <cstdint>

#include "../../tests/ui/SubtitleFileRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (BrokenSubtitleFileRule({data, data + size})) __builtin_trap();
    return 0;
}
