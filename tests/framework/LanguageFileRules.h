/*
 * Parses a file with ParseLanguageText and holds the outcome against a second, much simpler
 * reading of the same bytes. Lines splits the file so that a msgid line can be traced either to an
 * entry or to a problem reported near it, while iconv judges the values. A file without carriage
 * returns is then parsed again with its line feeds replaced, and must give the same problems and
 * entries.
 */
#pragma once

#include <iconv.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/language/LanguageDictionary.h"

// Judged by the C library, so that the reader is not its own witness.
inline bool IsUtf8(std::string text) {
    static auto* const Converter = iconv_open("UTF-32LE", "UTF-8");
    // Four bytes for each byte of input are enough, as a UTF-8 byte starts at most one character
    // and UTF-32LE, unlike UTF-32, adds no byte order mark.
    std::string wide(text.size() * 4, '\0');
    char *from = text.data(), *to = wide.data();
    size_t left = text.size(), room = wide.size();
    return iconv(Converter, &from, &left, &to, &room) != static_cast<size_t>(-1);
}

// Split at a line feed, a carriage return or both together.
inline std::vector<std::string_view> Lines(std::string_view file) {
    // The views point into the bytes of `file`. A line ending at the very end adds no empty line:
    // "a\r\n\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const size_t end = std::min(file.find_first_of("\r\n"), file.size());
        lines.push_back(file.substr(0, end));
        file.remove_prefix(end + (file.substr(end, 2) == "\r\n" ? 2 : end < file.size() ? 1 : 0));
    }
    return lines;
}

// What must hold whatever bytes a translation file has: the rule that `file` breaks, or null. Shared by the fuzzer
// and the test that replays its corpus.
inline const char* BrokenLanguageFileRule(std::string_view file) {
    using namespace ZQ::Base::Language;
    LanguageDictionary dictionary;
    const std::vector<LanguageFileProblem> problems = ParseLanguageText(file, dictionary);
    for (const auto& [key, value] : dictionary) {
        if (value.empty()) return "a translation is never empty";
        if (!IsUtf8(value)) return "a translation is well-formed UTF-8";
        if (key.find_first_of("\r\n") != std::string::npos) return "a key is one line";
        if (file.find(key) == std::string_view::npos) return "a key is taken verbatim";
    }

    const std::vector<std::string_view> lines = Lines(file);
    const auto isReported = [&](size_t line) {
        return std::any_of(problems.begin(), problems.end(), [&](const auto& problem) {
            return problem.line >= static_cast<int>(line) && problem.line <= static_cast<int>(line) + 2;
        });
    };
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        if (index == 0 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (!line.starts_with("msgid \"") || (index + 1 < lines.size() && lines[index + 1] == "msgstr \"\"")) continue;
        line.remove_prefix(7);
        line.remove_suffix(line.empty() ? 0 : 1);
        if (!dictionary.contains(line) && !isReported(index)) return "an entry that is not read is reported";
    }
    for (const LanguageFileProblem& problem : problems) {
        if (problem.line < 0 || problem.line > static_cast<int>(lines.size()))
            return "a problem has a line of its file";
    }
    if (lines.empty() && problems.empty()) return "an empty file is reported";

    // Replacing the line feed in "\r\n" would leave two line ends where there was one and shift
    // the line numbers.
    if (file.find('\r') != std::string_view::npos) return nullptr;
    std::string withReturns(file);
    std::replace(withReturns.begin(), withReturns.end(), '\n', '\r');
    LanguageDictionary again;
    if (ParseLanguageText(withReturns, again) != problems) return "the kind of line ending makes no difference";
    return again == dictionary ? nullptr : "the kind of line ending makes no difference";
}
