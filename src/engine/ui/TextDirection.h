#pragma once

#include <string>
#include <string_view>

// A line takes its direction from its first letter. This makes each line of a right-to-left text run that way even
// when it begins with a Latin name.
inline std::string WithDirection(std::string_view text, bool isRightToLeft) {
    constexpr std::string_view RightToLeftMark = "\u200f";
    std::string marked;
    for (const char byte : text) {
        if (isRightToLeft && (marked.empty() || marked.back() == '\n')) marked += RightToLeftMark;
        marked += byte;
    }
    return marked;
}
