#pragma once

#include <iconv.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/language/LanguageDictionary.h"

// Judged by the C library, so that the reader is not its own witness.
inline bool IsUtf8(std::string text) {
    static auto* const Converter = iconv_open("UTF-32LE", "UTF-8");
    std::string wide(text.size() * 4, '\0');
    char *from = text.data(), *to = wide.data();
    size_t left = text.size(), room = wide.size();
    return iconv(Converter, &from, &left, &to, &room) != static_cast<size_t>(-1);
}

// What must hold whatever bytes a translation file has: the rule that `file` breaks, or null. Shared by the fuzzer
// and the test that replays its corpus.
inline const char* BrokenLanguageFileRule(std::string_view file) {
    using namespace ZQ::Base::Language;
    LanguageDictionary dictionary;
    ParseLanguageText(file, dictionary);
    for (const auto& [key, value] : dictionary) {
        if (value.empty()) return "a translation is never empty";
        if (!IsUtf8(value)) return "a translation is well-formed UTF-8";
        if (key.find_first_of("\r\n") != std::string::npos) return "a key is one line";
        if (file.find(key) == std::string_view::npos) return "a key is taken verbatim";
    }

    if (file.find('\r') != std::string_view::npos) return nullptr;
    std::string withReturns(file);
    std::replace(withReturns.begin(), withReturns.end(), '\n', '\r');
    LanguageDictionary again;
    ParseLanguageText(withReturns, again);
    return again == dictionary ? nullptr : "the kind of line ending makes no difference";
}
