#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VX::Cutscene::Subtitles {

struct SubtitleEntry {
    double StartTime = 0;  // seconds
    double EndTime = 0;
    std::string Text;  // may have several lines

    bool operator==(const SubtitleEntry&) const = default;
};

// Reads SRT: a number, white space, "hh:mm:ss,fff --> hh:mm:ss,fff", white space, and the text up to an empty line.
// Lines may end in LF or CR LF. Whatever does not fit, and an entry with an impossible time, is passed over.
class SubtitlesParser {
public:
    static std::vector<SubtitleEntry> ParseSrt(std::string_view srtString);
};

}  // namespace VX::Cutscene::Subtitles
