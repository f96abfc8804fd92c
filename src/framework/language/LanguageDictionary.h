#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ZQ::Base::Language {

// From source text to translated text.
using LanguageDictionary = std::map<std::string, std::string, std::less<>>;

// Adds the entries of a translation file: UTF-8 in the gettext PO format, reduced to entries whose msgid and msgstr
// each take one line. Values are unescaped; keys are not. A malformed entry, or a key's second entry, is skipped and
// costs nothing but itself. Returns how many were skipped for that reason.
int ParseLanguageText(std::string_view languageText, LanguageDictionary& languageDictionary);

}  // namespace ZQ::Base::Language
