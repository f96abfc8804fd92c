// The libFuzzer target for the translation reader; fuzz-translations.sh builds and runs it.

#include <cstdint>

#include "../../tests/framework/LanguageFileRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (BrokenLanguageFileRule({reinterpret_cast<const char*>(data), size})) __builtin_trap();
    return 0;
}
