/*
 * Scans SRT text for entries and passes over what is not one. ParseSrt first makes the line ends
 * plain, then moves a view along that copy and tries an entry at each run of digits. The helpers
 * take matching pieces off the front of a view and report failure, so a failed try costs only the
 * digits.
 */
#include "ui/cutscenes/SubtitlesParser.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace VX::Cutscene::Subtitles {
namespace {

constexpr std::string_view SrtTimeFormat = "00:00:00,000";  // each 0 stands for a digit
constexpr std::string_view SrtTimeSeparator = " --> ";
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view Digits = "0123456789";

// Each of these takes something off the front of `rest`.

bool SkipRunOf(std::string_view characters, std::string_view& rest) {
    // If every character matches, find_first_not_of gives npos, which min turns into the whole
    // length.
    const size_t length = std::min(rest.find_first_not_of(characters), rest.size());
    rest.remove_prefix(length);
    return length > 0;
}

bool Take(std::string_view format, std::string_view& rest, std::string_view& taken) {
    const auto fits = [](char wanted, char given) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    taken = rest.substr(0, format.size());
    // Text shorter than the format fails here as well, and `rest` stays as it was.
    if (!std::equal(format.begin(), format.end(), taken.begin(), taken.end(), fits)) return false;

    rest.remove_prefix(taken.size());
    return true;
}

std::string_view TakeParagraph(std::string_view& rest) {
    // Without an empty line, as at the end of a file, find gives npos and the paragraph is all
    // that is left.
    const std::string_view paragraph = rest.substr(0, rest.find("\n\n"));
    rest.remove_prefix(paragraph.size());
    return paragraph;
}

std::optional<double> ReadSeconds(std::string_view time) {
    const auto number = [time](size_t first, size_t digits) {
        int value = 0;
        std::from_chars(time.data() + first, time.data() + first + digits, value);
        return value;
    };
    const int hours = number(0, 2), minutes = number(3, 2), seconds = number(6, 2);
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    // Whole milliseconds up to the one division: "01:02:03,456" gives 3723456 and so 3723.456.
    return (((hours * 60 + minutes) * 60 + seconds) * 1000 + number(9, 3)) / 1000.0;
}

std::string WithPlainLineEnds(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) != "\r\n") plain += text[i];
    }
    return plain;
}

}  // namespace

std::vector<SubtitleEntry> SubtitlesParser::ParseSrt(std::string_view srtString) {
    // The views below point into this string, so it has to outlive the loop; the entries copy
    // their text out.
    const std::string file = WithPlainLineEnds(srtString);
    std::vector<SubtitleEntry> entries;
    for (std::string_view rest = file; !rest.empty();) {
        if (!SkipRunOf(Digits, rest)) {
            rest.remove_prefix(1);
            continue;
        }
        std::string_view entry = rest, start, separator, end;
        const bool hasTimes = SkipRunOf(WhiteSpace, entry) && Take(SrtTimeFormat, entry, start) &&
                              Take(SrtTimeSeparator, entry, separator) && Take(SrtTimeFormat, entry, end);
        if (!hasTimes || !SkipRunOf(WhiteSpace, entry)) continue;

        const std::string_view text = TakeParagraph(entry);
        const std::optional<double> startTime = ReadSeconds(start), endTime = ReadSeconds(end);
        // An entry with a time such as 00:75:00,000 is dropped but still consumed whole, so digits
        // in its text are not tried as entries.
        if (startTime && endTime) entries.push_back({*startTime, *endTime, std::string(text)});
        rest = entry;
    }
    return entries;
}

}  // namespace VX::Cutscene::Subtitles
