#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

// Texts that the player reads are written in English and are their own key in the translation files. In code such a
// literal stands inside Translate(...) or Translatable(...), which is how the translation check finds it. A key is
// one line of a file: it holds no line break and no straight double quote.

// Marks a literal that is translated later, such as an entry of a table.
constexpr const char* Translatable(const char* text) { return text; }

// The text in the player's language; unchanged when it has no translation.
std::string Translate(std::string_view text);

// Installs what Translate asks, for the rest of the run.
void SetTranslator(std::function<std::string(std::string_view)> translator);

// Raised when translations have loaded, for what was put on the screen before.
inline StaticEvent<> OnTranslationsLoaded;
