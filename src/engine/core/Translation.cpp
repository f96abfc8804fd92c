/*
 * Passes texts through a translator that is kept per run, and returns them unchanged until one is
 * installed.
 */
#include "engine/core/Translation.h"

#include "engine/core/PerRun.h"

namespace {

PerRun<std::function<std::string(std::string_view)>> installedTranslator;

}  // namespace

std::string Translate(std::string_view text) {
    const auto* translator = installedTranslator.Peek();
    // Calling an empty std::function would throw, so it counts as none.
    return translator && *translator ? (*translator)(text) : std::string(text);
}

void SetTranslator(std::function<std::string(std::string_view)> translator) {
    *installedTranslator = std::move(translator);
}
