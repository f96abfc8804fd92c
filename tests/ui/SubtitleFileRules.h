#pragma once

#include <regex>
#include <string>

#include "ui/cutscenes/SubtitlesParser.h"

// The format as a regular expression, which is plain to read but would overflow the stack on a long subtitle.
inline std::vector<VX::Cutscene::Subtitles::SubtitleEntry> ParseSrtByPattern(const std::string& file) {
    static const std::regex LineEnd("\r\n");
    static const std::regex Entry(
        R"(\d+\s+(\d\d):(\d\d):(\d\d),(\d{3}) --> (\d\d):(\d\d):(\d\d),(\d{3})\s+([\s\S]*?)(?=\n\n|$))");
    const std::string text = std::regex_replace(file, LineEnd, "\n");

    std::vector<VX::Cutscene::Subtitles::SubtitleEntry> entries;
    for (std::sregex_iterator match(text.begin(), text.end(), Entry), end; match != end; ++match) {
        const auto at = [&](int group) { return std::stoi(match->str(group)); };
        const auto fits = [&](int first) { return at(first) < 24 && at(first + 1) < 60 && at(first + 2) < 60; };
        const auto seconds = [&](int first) {
            return (at(first) * 3'600'000 + at(first + 1) * 60'000 + at(first + 2) * 1000 + at(first + 3)) / 1000.0;
        };
        if (fits(1) && fits(5)) entries.push_back({seconds(1), seconds(5), match->str(9)});
    }
    return entries;
}

// The rule that the reader breaks on `file`, or null. Shared by the fuzzer and the test that replays its corpus.
inline const char* BrokenSubtitleFileRule(const std::string& file) {
    const bool agrees = VX::Cutscene::Subtitles::SubtitlesParser::ParseSrt(file) == ParseSrtByPattern(file);
    return agrees ? nullptr : "the reader finds what the format's pattern finds";
}
