#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ::Base::Language {

// From source text to translated text.
using LanguageDictionary = std::map<std::string, std::string, std::less<>>;

// Something in a translation file that the reader cannot use.
struct LanguageFileProblem {
    int line = 0;  // counted from 1; 0 for the file as a whole
    std::string message;
    bool isNote = false;  // left out on purpose, like plural forms, and no mistake

    bool operator==(const LanguageFileProblem&) const = default;
};

// Adds the entries of a translation file: UTF-8 in the gettext PO format, reduced to entries whose msgid and msgstr
// each take one line, the one directly below the other. Values are unescaped; keys are not. A malformed entry, or a
// key's second entry, is skipped and costs nothing but itself. Returns, in the order of their lines, the entries and
// lines that this form cannot read, so that none is lost in silence.
std::vector<LanguageFileProblem> ParseLanguageText(std::string_view languageText,
                                                   LanguageDictionary& languageDictionary);

}  // namespace ZQ::Base::Language
